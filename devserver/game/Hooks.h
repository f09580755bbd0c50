#pragma once

#include <string>

#include "devserver/core/Hook.h"
#include "devserver/core/Json.h"

namespace server {

class Player;
class Row;
struct EnergyRule;
struct Reward;
struct Stats;

/// Adds a feature's keys to the reply of user.get_all_infos, or replaces the plain ones that are there.
using OnLoadAll = Hook<struct LoadAllTag, Player&, Value&>;
/// A player was created and has the first card. Residents and ready accounts come this way too.
using OnNewPlayer = Hook<struct NewPlayerTag, Player&>;
/// The player's daily records were emptied. The second argument is the daily record as it was.
using OnNewDay = Hook<struct NewDayTag, Player&, const Value&>;
/// A signed request's action has run, and its reply is about to take the player's records and pushed updates: a
/// feature brings up to date what follows from other records and the clock, so that no reply tells of it stale.
using OnReplying = Hook<struct ReplyingTag, Player&>;
/// A card has left the player, sold, broken down, fed to another or spent: the teams that a feature keeps let it go.
/// The second argument is the card's record id.
using OnCardGone = Hook<struct CardGoneTag, Player&, int>;
/// Once for every level gained.
using OnLevelUp = Hook<struct LevelUpTag, Player&>;
/// A wave of a campaign run was lost, which ends the run.
using OnRunLost = Hook<struct RunLostTag, Player&>;
using OnCharge = Hook<struct ChargeTag, Player&, const Reward&>;
/// A shop item was bought and delivered: the item's id and how many.
using OnShopBuy = Hook<struct ShopBuyTag, Player&, int, int>;
/// A row of iap_configs was paid for, and its cash and days were credited.
using OnPurchase = Hook<struct PurchaseTag, Player&, const Row&>;
/// Adds a feature's lists to the reply of operationalactivity.get_all_user_activities ("competitions",
/// "activity_exchange"), which the activities tab reads.
using OnActivityList = Hook<struct ActivityListTag, Player&, Value&>;
/// Adds to what other players are told of this one: a rank, a guild.
using OnDescribe = Hook<struct DescribeTag, Player&, Value&>;
/// Adds to the stats of a hero, whose row of main_specs is given.
using OnHeroStats = Hook<struct HeroStatsTag, Player&, const Row&, Stats&>;
using OnEnergyRule = Hook<struct EnergyRuleTag, Player&, EnergyRule&>;
/// A wave of a campaign run was fought; the run's record is the player's state("run"), whose "worldboss" the reply
/// carries when it is set.
using OnWaveFought = Hook<struct WaveFoughtTag, Player&, const Row&, bool, Value&>;
/// Fills the list of the friends' world bosses that the player may help with.
using OnFriendsBosses = Hook<struct FriendsBossesTag, Player&, Value&>;
/// A run of the legend's duel is about to start: refuses a player who may not fight it now.
using OnLegendDuelStart = Hook<struct LegendDuelStartTag, Player&>;
/// A run of the legend's duel was committed, won or not; rewards may be added to the commit's reply.
using OnLegendDuelEnd = Hook<struct LegendDuelEndTag, Player&, bool, Value&>;

/// The residents were created, just before the first real player: time to found their guilds and rank them.
using OnPopulate = Hook<struct PopulateTag>;
/// A copy of the ready account `veteran` was filled.
using OnVeteran = Hook<struct VeteranTag, Player&>;

}  // namespace server
