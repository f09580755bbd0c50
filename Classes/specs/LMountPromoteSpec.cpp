/*
 * Adds up what a mount gains from its breakthrough levels, walking the table from level 1 upward.
 * Parsing a row raises the shared max_level, while the sums fetch each step through getSpec and so
 * depend on the lookup held by LConfig.
 */
#include "Classes/specs/LMountPromoteSpec.h"

#include "Classes/specs/LConfig.h"

#include <algorithm>

void LMountPromoteSpec::parseRow(const LSpecsResultSet&) {
    max_level = std::max(max_level, level());
}

LMountPromoteSpec* LMountPromoteSpec::getSpec(unsigned level) {
    return LConfig::sharedInstance()->mountPromoteSpecs().get(level);
}

std::pair<unsigned, unsigned> LMountPromoteSpec::getCurAndNextTotalPromoteValue(unsigned level) {
    const auto* next = getSpec(level + 1);
    if (!next) return {0, 0};
    unsigned total = 0;
    for (unsigned reached = 1; reached <= level; ++reached) {
        const auto* step = getSpec(reached);
        if (!step) break;
        // Only steps of the next level's type count. With steps of type 1 +100, type 2 +50 and
        // type 1 +200, level 2 gives {100, 300}.
        if (step->promoteType() == next->promoteType()) total += step->promoteValue();
    }
    return {total, total + next->promoteValue()};
}

std::map<unsigned, float> LMountPromoteSpec::getBuff(unsigned level, unsigned talent) {
    const float standard = static_cast<float>(LConfig::sharedInstance()->getMountStandardTalent(level)) / 100.0f;
    // Talent counts up to the standard and no further: 50 against a standard of 80 gives 0.625,
    // 100 gives 1. A standard of 0 skips the division and grants the full bonus.
    const float factor = standard > 0 ? std::min(static_cast<float>(talent) / standard, 1.0f) : 1.0f;
    std::map<unsigned, float> buff;
    for (unsigned reached = 1; reached <= level; ++reached) {
        const auto* step = getSpec(reached);
        if (!step) break;
        buff[step->promoteType()] += static_cast<float>(step->promoteValue()) * factor / 10000.0f;
    }
    return buff;
}
