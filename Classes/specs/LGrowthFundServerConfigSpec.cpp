/*
 * Turns each row's reward text into LReward previews while the row is parsed, and finds steps by
 * id.
 */
#include "Classes/specs/LGrowthFundServerConfigSpec.h"

#include "Classes/module/LReward.h"

void LGrowthFundServerConfigSpec::parseRow(const LSpecsResultSet&) {
    rewards(LReward::parsePreviewRewards(reward()));
}

Array<LGrowthFundServerConfigSpec> LGrowthFundServerConfigSpec::getGemsById(unsigned id) {
    return selectBy(&LGrowthFundServerConfigSpec::id, id);
}
