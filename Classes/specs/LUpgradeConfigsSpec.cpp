/*
 * Parses the reward cell of a row and hands out the records in ascending order of player level.
 */
#include "Classes/specs/LUpgradeConfigsSpec.h"

#include "Classes/module/LReward.h"
#include "Classes/specs/LSpecsResultSet.h"
#include "Classes/specs/SpecHelpers.h"

void LUpgradeConfigsSpec::parseRow(const LSpecsResultSet& row) {
    rewards(LReward::parsePreviewRewards(row.text("reward")));
}

// Reorders the shared list, so later getRecords calls see that order too.
Array<LUpgradeConfigsSpec> LUpgradeConfigsSpec::getAllUpgradeConfigs() {
    return specs::sorted(getRecords(), compareConfig);
}

int LUpgradeConfigsSpec::compareConfig(const LUpgradeConfigsSpec* a, const LUpgradeConfigsSpec* b) {
    return specs::order(a->expect(), b->expect());
}
