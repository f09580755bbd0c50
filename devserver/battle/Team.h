#pragma once

#include <optional>
#include <vector>

#include "devserver/game/Rewards.h"
#include "devserver/game/Stats.h"

namespace server::battle {

struct Skill {
    int id = 0;  ///< 0 for none
    int level = 1;
};

/// How large the client draws a unit.
enum Size { SINGLE = 1, DOUBLE = 2, TRIPLE = 3, GUILD_BOSS = 4 };

/// One unit. Change its fields freely before a battle: a boss's hit points, a stage's bonus.
struct Fighter {
    int position = 0;  ///< 1 to 3 are the front row, 4 to 6 stand behind them
    int recordId = 0;  ///< 0 for a unit that nobody owns
    int cardId = 0;
    int level = 1;
    Size size = SINGLE;
    Stats stats;
    /// Hit points lost before this battle. A fighter who has lost them all takes no part.
    int wounds = 0;
    Skill plain;
    Skill special;
    Skill ultimate;
    /// What a defender drops when it falls.
    Rewards loot;

    int hp() const { return stats.hp > wounds ? stats.hp - wounds : 0; }
    bool isAlive() const { return hp() > 0; }
};

struct Spirit {
    Value record;  ///< as the client reads it
    int fury = 0;
};

struct Team {
    std::vector<Fighter> fighters;
    std::optional<Spirit> spirit;

    Fighter* at(int position);
    int survivors() const;
    int ability() const;
    /// Multiplies everybody's hit points and damage.
    void scale(double factor);
    /// Deals the rewards out among the fighters as their loot; the sturdiest gets the first.
    void carry(const Rewards& loot);
};

/// A player's formation, with the captain's skill, partners and the spirit.
Team playerTeam(Player& player, const Value& formation);
/// The main team.
Team playerTeam(Player& player);
/// An owned card without a team's bonuses, such as a captain that is lent.
Fighter heroFighter(Player& owner, const Value& card, int position);
/// A bare card that nobody owns.
Fighter cardFighter(int cardId, int level, int position);
/// An enemy team of the table "legions". Refuses an unknown id.
Team legionTeam(int legionId);
/// The opponents of a fight that the player starts. While the control call "lose" has fights of the player's left to
/// lose, they come a thousand times as strong, and one of those fights is used up.
Team opposing(Player& player, Team opponents);

/// What lasts from wave to wave: each owned card's wounds, and the spirit's fury. Keep it in the player's state, and
/// lay it over the next wave's team, which may stand in another order. "wounds" is an object by record id.
Value condition(const Team& team);
void restore(Team& team, const Value& condition);

/// A whole team as JSON, for a snapshot that outlives the player's changes. Loot is not kept.
Value freeze(const Team& team);
Team thaw(const Value& frozen);

/// The "attacker" or "defender" of a battle, and the "legion1" or "legion2" of a record: the living units.
Value describe(const Team& team);

}  // namespace server::battle
