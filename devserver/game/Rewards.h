#pragma once

#include <string>
#include <vector>

#include "devserver/game/Player.h"

namespace server {

/// Something that is won or paid. An item has its table id as `value` and a count; a currency has its sum as `value`.
struct Reward {
    /// The numbers of the wire, but for the last.
    enum Type {
        Card = 1,
        Equip = 2,
        Prop = 3,
        Cash = 11,
        Coin = 12,
        Exp = 13,
        Badge = 14,
        Energy = 15,
        Spirit = 16,
        VipDays = 17,
        SpiritSoul = 18,
        Mount = 19,
        BraveBadge = 20,
        MonthCardDays = 21,
        Moon = 22,
        PeakBadge = 23,
        Renown = 24,
        FriendPoint = 25,
    };

    Type type;
    int value;
    int amount = 1;

    static Reward coin(int sum) { return {Coin, sum}; }
    static Reward cash(int sum) { return {Cash, sum}; }
    static Reward energy(int points) { return {Energy, points}; }
    static Reward prop(int propId, int count = 1) { return {Prop, propId, count}; }

    bool isItem() const { return type <= Prop || type == Spirit || type == Mount; }
    bool operator==(const Reward&) const = default;
};

using Rewards = std::vector<Reward>;

/// Reads entries joined by ";", in any of the tables' spellings:
///   "m,10130,2" "e,60120" "p,4101,3" "spirit,7001" "mount,8001" "cash,50" "coin,500" "exp,20" ... by word
///   "3,4101" "12,500"                                                                      by type number
///   "m10130" "p4101,3" "mo8001" "moon50"                                                   run together
///   "rm,4" "re,3" "rg,2" "m,random4"                           a hero, equipment or gem of that star, drawn now
Rewards parseRewards(const std::string& text);
/// Draws one of the rows that reward_packs has for that number.
Rewards drawPack(int rewardId);
/// Rolls each of a stage's rows of stage_drops.
Rewards drawStageDrops(int campaign, int stage);

/// Gives the rewards, and answers the array that a reply carries as "rewards". Every card, piece of equipment, spirit
/// and mount has an entry of its own, with the new record as its "context".
Value grant(Player& player, const Rewards& rewards);
Value grant(Player& player, const Reward& reward);
Value grant(Player& player, const std::string& text);
/// The same array for rewards that are only shown.
Value preview(const Rewards& rewards);

/// How much of a currency the player has.
int balance(Player& player, Reward::Type currency);
/// Takes currencies and props, or refuses with the code for what is short.
void charge(Player& player, const Reward& price);
void charge(Player& player, const Rewards& prices);

}  // namespace server
