/*
 * Computes a card attribute from its level and reads the prop costs out of an evolve text.
 */
#include "Classes/module/CardRules.h"

#include <cmath>

#include "mlib/c++/mlib_utils.h"

float attributeAtLevel(float base, float gainPerLevel, unsigned level) {
    // Level 1 is the base and 0 counts as 1: base 10 with a gain of 2.5 gives ceil(17.5) = 18 at
    // level 4.
    const unsigned levelsGained = level == 0 ? 0 : level - 1;
    return std::ceil(static_cast<float>(levelsGained) * gainPerLevel + base);
}

std::map<unsigned, unsigned> parseEvolveProps(const std::string& evolveCost) {
    std::map<unsigned, unsigned> props;
    for (const auto& entry : mlib::split_string(evolveCost, ";")) {
        if (!entry.starts_with('p')) continue;
        const auto fields = mlib::split_string(entry, ",");
        const auto propId = mlib::value_from_string<unsigned>(fields[0].substr(1));
        // Repeated entries add up: "p5,2;p5" gives 3 of prop 5.
        props[propId] += fields.size() > 1 ? mlib::value_from_string<unsigned>(fields[1]) : 1;
    }
    return props;
}
