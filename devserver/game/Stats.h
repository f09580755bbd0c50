#pragma once

#include <vector>

#include "devserver/game/Player.h"

namespace server {

class Row;

/// Rates are in hundredths of a percent.
inline constexpr int WHOLE = 10000;

/// What a unit fights with.
struct Stats {
    int hp = 0;
    int damage = 0;
    int armor = 0;
    int speed = 0;
    // Rates. Each of a pair cancels the other.
    int pierce = 0;
    int resistance = 0;
    int hit = 0;
    int dodge = 0;
    int critical = 0;
    int toughness = 0;
    int healing = 0;
};

/// The bonuses of a battle cry; those of partner groups have the same numbers.
enum BattlecryType {
    CRY_PIERCE = 1,
    CRY_RESISTANCE = 2,
    CRY_HIT = 5,
    CRY_DODGE = 6,
    CRY_CRITICAL = 7,
    CRY_TOUGHNESS = 8,
    CRY_DAMAGE = 9,
    CRY_ARMOR = 10,
    CRY_HP = 11,
    CRY_COIN = 12,
};

/// A bare card of that level.
Stats baseStats(const Row& card, int level);
/// An owned card with its equipment, gems, suit and mount. Hit points, damage and armour are those that the client
/// shows.
Stats heroStats(Player& player, const Value& card);
/// The heroes of a formation by slot, with what the captain's skill, the spirit's cries and partners add. An empty slot
/// has no hit points.
std::vector<Stats> teamStats(Player& player, const Value& formation);
int spiritDamage(const Value& spirit);

/// The one figure by which players compare strength.
int abilityOf(const Stats& stats);
int abilityOf(Player& player, const Value& formation);
/// Stores the main team's figure in the profile; true when it changed. The frame does so after each action.
bool updateAbility(Player& player);
/// A fight won by that formation grows each partner group it gathers, twice as fast for a VIP, up to the experience of
/// the group's last level.
void growPartners(Player& player, const Value& formation);

}  // namespace server
