/*
 * Turns a row of the skill table into a move, keeps the buffs of a unit during a battle, and picks
 * whom a move reaches. A move is worked out once from the skill's level, after which isDue only
 * compares the round with its rule. Aiming narrows a list of candidates by row, column or smallest
 * measure, and hands back pointers to the same units rather than copies.
 */
#include "devserver/battle/Unit.h"

#include "devserver/Module.h"

namespace server::battle {
namespace {

constexpr int COLUMNS = 3;

// Positions 1 to 6 give columns 0, 1, 2, 0, 1, 2, so 4 stands behind 1. The spirit's position 10
// gives column 0.
int columnOf(const Unit& unit) {
    return (unit.position - 1) % COLUMNS;
}

bool isInFront(const Unit* unit) {
    return unit->position <= COLUMNS;
}

template <class Test>
Units those(const Units& units, Test passes) {
    Units passing;
    std::copy_if(units.begin(), units.end(), std::back_inserter(passing), passes);
    return passing;
}

/// An empty row leaves the other one open.
Units rowOf(const Units& units, bool front) {
    const Units row = those(units, [front](const Unit* unit) { return isInFront(unit) == front; });
    return row.empty() ? units : row;
}

// The list must not be empty, since the end would be dereferenced; aimAt turns empty lists away
// first. Among equals the earliest wins, which is the lowest position.
template <class Measure>
Unit* least(const Units& units, Measure measure) {
    return *std::min_element(units.begin(), units.end(), [&](Unit* a, Unit* b) { return measure(*a) < measure(*b); });
}

Unit* nearest(const Unit& actor, const Units& units) {
    return least(rowOf(units, true), [&](const Unit& unit) { return std::abs(columnOf(unit) - columnOf(actor)); });
}

}  // namespace

Move::Move(const Skill& skill) {
    const Row& row = tables::skill(skill.id);
    const int levelsGained = skill.level - 1;
    id = skill.id;
    trigger = static_cast<Trigger>(row["trigger_type"]);
    rule = row.numbers("rule", '/');
    // A shorter rule is filled up with zeros, so isDue can read both numbers.
    rule.resize(2);
    effect = static_cast<Effect>(row["effect_type"]);
    aim = static_cast<Aim>(row["target_type"]);
    // Level 1 has the bare power. With a power of 100 and an increase of 10, level 3 gives 100 + 2
    // * 10 = 120.
    power = row["power"] + levelsGained * row["power_inc"];
    hitRate = row["hit_rate"];
    extra = static_cast<Extra>(row["extra_effect_type"]);
    extraRate = row["extra_effect_rate"];
    extraAmount = row["extra_effect_para_1"] + levelsGained * row["extra_effect_para_1_inc"];
    extraRounds = std::max(row["extra_effect_para_2"] + levelsGained * row["extra_effect_para_2_inc"], 1);
}

bool Move::isDue(int round) const {
    // The rule is an offset and a period: 1/3 is due in rounds 1, 4 and 7, and 3/3 in rounds 3, 6
    // and 9. A period of 0 is never due, and is tested first because it cannot divide.
    return trigger == EVERY_FEW_ROUNDS && rule[1] > 0 && round % rule[1] == rule[0] % rule[1];
}

// The pointer leads into the vector, so adding or counting down buffs may invalidate it. Of
// several poisons it finds the oldest.
const Buff* Unit::buff(Extra kind) const {
    const auto found = std::find_if(buffs.begin(), buffs.end(), [kind](const Buff& buff) { return buff.kind == kind; });
    return found == buffs.end() ? nullptr : &*found;
}

int Unit::amountOf(Extra kind) const {
    const Buff* found = buff(kind);
    return found ? found->amount : 0;
}

int Unit::addBuff(Buff added) {
    if (added.kind == POISON) {
        // Numbers go on rising after a poison has ended, so none is used twice for a unit.
        added.index = ++lastPoisonIndex;
    } else {
        std::erase_if(buffs, [&](const Buff& buff) { return buff.kind == added.kind; });
    }
    return buffs.emplace_back(added).index;
}

void Unit::countDown(Extra kind) {
    // The comparison counts as 1 or 0, so other kinds keep their rounds.
    for (Buff& buff : buffs) buff.rounds -= buff.kind == kind;
    std::erase_if(buffs, [](const Buff& buff) { return buff.rounds <= 0; });
}

Units aimAt(Aim aim, const Unit& actor, const Units& candidates) {
    if (candidates.empty()) return {};
    switch (aim) {
        case EVERYONE: return candidates;
        case FRONT_ROW: return rowOf(candidates, true);
        case BACK_ROW: return rowOf(candidates, false);
        // Compares shares, not points: 50 of 200 comes before 40 of 100. The 1.0 keeps the
        // division from being cut to whole numbers.
        case WEAKEST: return {least(candidates, [](const Unit& unit) { return 1.0 * unit.hp() / unit.stats.hp; })};
        case COLUMN: {
            // The column is that of the nearest candidate, not the actor's own, so it holds at
            // least one unit.
            const int column = columnOf(*nearest(actor, candidates));
            return those(candidates, [column](const Unit* unit) { return columnOf(*unit) == column; });
        }
        default: return {nearest(actor, candidates)};
    }
}

}  // namespace server::battle
