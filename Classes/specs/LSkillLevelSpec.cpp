/*
 * Answers level queries by scanning the loaded records, so each result follows the table as last
 * loaded.
 */
#include "Classes/specs/LSkillLevelSpec.h"

LSkillLevelSpec* LSkillLevelSpec::getSpec(unsigned level) {
    return findBy(&LSkillLevelSpec::level, level);
}

unsigned LSkillLevelSpec::getMaxLevel() {
    auto levels = getRecords();
    levels.sort([](auto* a, auto* b) { return a->level() < b->level(); });
    return levels.empty() ? 0 : levels.last()->level();
}

unsigned LSkillLevelSpec::getToMaxLevelExp(unsigned level) {
    unsigned total = 0;
    // With levels 1 to 5, level 3 adds the gaps of 4 and 5.
    for (auto* row : getRecords()) {
        if (row->level() > level) total += row->expGap();
    }
    return total;
}
