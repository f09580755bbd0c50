#pragma once

#include <cstdint>

#include "devserver/battle/Team.h"
#include "devserver/core/Chance.h"

namespace server::battle {

/// The kinds of battle, as the client numbers them.
enum class Type {
    Campaign = 1,
    Arena = 2,
    WorldBoss = 3,
    FirstBattle = 4,
    CardsDuel = 5,
    Mount = 6,
    Fairyland = 7,
    Tournament = 8,
    BraveArena = 9,
    GuildBoss = 10,
    PeakArena = 11,
};

struct Rules {
    Type type = Type::Campaign;
    /// 0 stands for the setting "battle.max_round". Attackers who have not won by then have lost.
    int maxRounds = 0;
    /// What each point of damage to the defenders earns, shown hit by hit.
    double coinPerDamage = 0;
    double renownPerDamage = 0;
    /// The same teams and seed give the same battle.
    std::uint64_t seed = chance().next();
};

struct Outcome {
    bool won = false;  ///< by the attackers
    int rounds = 0;
    /// The teams with their wounds and fury as the battle left them.
    Team attackers;
    Team defenders;
    /// Hit points taken from the defenders, and what that earned.
    int damage = 0;
    int coin = 0;
    int renown = 0;
    /// What the fallen defenders dropped. Nothing is granted here.
    Rewards loot;
    /// The reply's "battle": "type", "isPlayerFirst", "attacker", "defender" and the report, "log".
    Value battle;
};

Outcome fight(const Team& attackers, const Team& defenders, const Rules& rules = {});

/// A fight's "battle" as its defenders saw it: they attack in it, each entry names the other side, and their result
/// is the report's.
Value seenByDefenders(Value battle);

}  // namespace server::battle
