#pragma once

#include <vector>

#include "devserver/battle/Team.h"

namespace server {
class Row;
}

// The simulation's view of skills and units. docs/world.md lists the codes.

namespace server::battle {

enum Side { ATTACKERS = 0, DEFENDERS = 1 };
inline constexpr int SPIRIT_POSITION = 10;

enum Trigger { ALWAYS = 0, EVERY_FEW_ROUNDS = 1, WHEN_ALLY_IS_DEAD = 2 };
enum Effect { DAMAGE = 1, LINGERING_DAMAGE = 2, HEALING = 3, REVIVAL = 4, BLESSING = 5 };
enum Aim { NEAREST = 1, COLUMN = 21, FRONT_ROW = 22, BACK_ROW = 23, EVERYONE = 24, WEAKEST = 31 };

/// A skill's extra effect. The client fixes for each whose side it lands on and when its count goes down.
enum Extra {
    NO_EXTRA = 0,
    STUN = 1,        ///< counted before its bearer's turn, which is lost
    SHIELD = 2,      ///< on allies; counted with each hit taken
    DRAIN = 4,       ///< at once
    EXPOSED = 5,     ///< takes more damage; counted after its bearer's turn, like the next and BLINDED
    WEAKENED = 6,    ///< deals less damage
    FURY = 7,        ///< at once
    BLINDED = 9,     ///< misses more often
    POISON = 10,     ///< counted before its bearer's turn; several may be at work
    COURAGE = 11,    ///< on allies: more damage; counted when a round begins, like the next
    FESTERING = 13,  ///< is healed less
};

/// A skill at a level.
struct Move {
    explicit Move(const Skill& skill);

    bool isHostile() const { return effect == DAMAGE || effect == LINGERING_DAMAGE; }
    bool isDue(int round) const;

    int id;
    Trigger trigger;
    std::vector<int> rule;
    Effect effect;
    Aim aim;
    int power;    ///< percent of the user's damage
    int hitRate;  ///< percent
    Extra extra;
    int extraRate;    ///< percent
    int extraAmount;  ///< a percentage, or points of fury
    int extraRounds;
};

struct Buff {
    Extra kind;
    int amount;  ///< a percentage; for poison, hit points a round
    int rounds;
    int skillId;
    int index = 1;  ///< tells poisons apart
};

/// A fighter, or a spirit, during one battle.
struct Unit : Fighter {
    Unit(const Fighter& fighter, Side side) : Fighter(fighter), side(side) {}

    const Buff* buff(Extra kind) const;
    /// 0 without that buff.
    int amountOf(Extra kind) const;
    /// Refreshes a buff of the same kind, unless it is a poison. Answers its index.
    int addBuff(Buff added);
    /// Takes a round off every buff of that kind.
    void countDown(Extra kind);

    Side side;
    std::vector<Buff> buffs;
    int lastPoisonIndex = 0;
    int revivals = 0;
};

using Units = std::vector<Unit*>;

/// Whom a skill reaches among the candidates, who are in the order of their positions.
Units aimAt(Aim aim, const Unit& actor, const Units& candidates);

}  // namespace server::battle
