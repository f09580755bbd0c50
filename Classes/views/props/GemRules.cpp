/*
 * Answers questions about gems by joining a prop row to the gem table through family and level,
 * and does the arithmetic of fusing on plain numbers. The lookups share levelOf, and they accept a
 * null gem.
 */
#include "Classes/views/props/GemRules.h"

#include <algorithm>

#include "Classes/module/LUserProp.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LGemConfigSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "mlib/c++/mlib_utils.h"

namespace gems {

unsigned levelOf(const LPropSpec* gem) {
    return gem ? mlib::value_from_string<unsigned>(gem->property()) : 0;
}

LGemConfigSpec* configOf(const LPropSpec* gem) {
    return gem ? LGemConfigSpec::getGemsByFamilyAndLevel(gem->family(), levelOf(gem)) : nullptr;
}

LPropSpec* nextLevel(const LPropSpec* gem) {
    // The level limit is tested before the lookup: with a maximum of 9, a level 9 gem gives null
    // even if the tables hold a level 10 prop.
    if (!gem || levelOf(gem) + 1 > LConfig::sharedInstance()->gemMaxLevel()) return nullptr;
    return LPropSpec::getPropByFamilyAndProperty(gem->family(), levelOf(gem) + 1);
}

bool canFuse(const LPropSpec* gem) {
    return configOf(gem) && nextLevel(gem);
}

// The smallest of three limits wins: 1000 coins at 300 a fuse allow 3, a stack of 10 allows 2, so
// the result is 2. Negative coins or amounts count as 0.
unsigned batchMaximum(int coins, int fuseCost, int stackAmount) {
    long long most = LARGEST_BATCH;
    if (fuseCost > 0) most = std::min<long long>(most, std::max(coins, 0) / fuseCost);
    most = std::min<long long>(most, std::max(stackAmount, 0) / PER_FUSE);
    return static_cast<unsigned>(most);
}

Array<LUserProp> transformCandidates(const LPropSpec* gem) {
    auto candidates = Array<LUserProp>::create();
    if (!gem) return candidates;
    const unsigned level = levelOf(gem);
    for (auto* row : LGemConfigSpec::getGemsByLevel(level)) {
        if (row->gem_family() == gem->family()) continue;
        // A kind without a prop at this level is left out.
        if (auto* prop = LPropSpec::getPropByFamilyAndProperty(row->gem_family(), level))
            candidates.add(LUserProp::create(prop->prop_id(), 0));
    }
    return candidates;
}

long long fuseCost(int perFuse, unsigned fuses) {
    // Widened before multiplying: 99 fuses at 30,000,000 make 2,970,000,000, too much for a 32-bit
    // int.
    return static_cast<long long>(perFuse) * fuses;
}

}  // namespace gems
