/*
 * Parses a row's reward text into preview rewards while its record is built.
 */
#include "Classes/specs/LWorldBossBillboardSpec.h"

#include "Classes/module/LReward.h"
#include "Classes/specs/LSpecsResultSet.h"

void LWorldBossBillboardSpec::parseRow(const LSpecsResultSet& row) {
    rewards(LReward::parsePreviewRewards(row.text("reward")));
}
