/*
 * Loads a dungeon floor with its legions and turns the reward text into LReward objects, built
 * from mount or prop rows.
 */
#include "Classes/specs/LFairyLandConfigSpec.h"

#include "Classes/module/LReward.h"
#include "Classes/specs/LMountSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LSpecsResultSet.h"
#include "Classes/specs/SpecHelpers.h"

namespace {

/// Reads "mo" and a mount id, or any letter and a prop id.
LSpecsBase* rewardRow(const std::string& entry) {
    const size_t prefixLength = entry.find("mo") != std::string::npos ? 2 : 1;
    // "mo12" leads to mount 12 and "p7" to prop 7.
    const unsigned id = specs::toUnsigned(entry.substr(prefixLength));
    if (entry.starts_with("mo")) return LMountSpec::getMountSpecById(id);
    return LPropSpec::getPropById(id);
}

}  // namespace

void LFairyLandConfigSpec::parseRow(const LSpecsResultSet& row) {
    // The columns count from 1: legion1 to legion5 fill indexes 0 to 4.
    for (size_t index = 0; index < legions().size(); ++index)
        legions()[index] = row.number("legion" + std::to_string(index + 1));
    if (reward_desc().empty()) return;
    rewards(Array<LReward>::create());
    for (const std::string& entry : specs::splitEntries(reward_desc())) {
        // Entries whose row is not found are skipped, so the array can be empty without being
        // null.
        if (LSpecsBase* source = rewardRow(entry)) rewards().add(LReward::create(source));
    }
}

LFairyLandConfigSpec* LFairyLandConfigSpec::getSpec(unsigned floor) {
    return findBy(&LFairyLandConfigSpec::floor, floor);
}
