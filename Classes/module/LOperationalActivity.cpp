/*
 * Reads one activity tier from JSON.
 */
#include "Classes/module/LOperationalActivity.h"

#include "Classes/module/ActivityType.h"
#include "Classes/module/LReward.h"

void LOperationalActivity::parseJson(JsonView json) {
    recordId(json["id"].asUInt());
    startTime(json["start_time"].asUInt());
    endTime(json["end_time"].asUInt());
    type(json["type"].asUInt());
    expect(json["expect"].asUInt());
    const std::string text = json["reward"].asString();
    // The type, set above, decides how the reward text is kept: raw for this type, otherwise
    // parsed unless empty or "0".
    if (type() == ACTIVITY_DOUBLE_BOSS_DROP) {
        expectString(text);
    } else if (!text.empty() && text != "0") {
        rewards(LReward::parsePreviewRewards(text));
    }
}
