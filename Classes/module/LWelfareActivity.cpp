/*
 * Reads one welfare reward; a reward text that is empty or "0" leaves `rewards` unset.
 */
#include "Classes/module/LWelfareActivity.h"

#include "Classes/module/LReward.h"

void LWelfareActivity::parseJson(JsonView json) {
    recordId(json["id"].asUInt());
    startTime(json["start_time"].asUInt());
    endTime(json["end_time"].asUInt());
    desc(json["desc"].asString());
    const std::string text = json["reward"].asString();
    if (!text.empty() && text != "0") rewards(LReward::parsePreviewRewards(text));
}
