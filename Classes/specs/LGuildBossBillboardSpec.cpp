/*
 * Parses the reward text of each row into LReward previews and returns all the rank ranges of one
 * boss family.
 */
#include "Classes/specs/LGuildBossBillboardSpec.h"

#include "Classes/module/LReward.h"
#include "Classes/specs/LSpecsResultSet.h"

void LGuildBossBillboardSpec::parseRow(const LSpecsResultSet& row) {
    // The class declares no reward column, so the text is taken straight from the row.
    rewards(LReward::parsePreviewRewards(row.text("reward")));
}

Array<LGuildBossBillboardSpec> LGuildBossBillboardSpec::GetSpecsByFamily(unsigned family) {
    return selectBy(&LGuildBossBillboardSpec::family, family);
}
