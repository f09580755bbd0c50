/*
 * Copies a campaign's opening window out of a JSON object, key by key.
 */
#include "Classes/module/LActivity.h"

void LActivity::parseJson(JsonView json) {
    campaignId(json["campaign_id"].asUInt());
    startTime(json["start_time"].asUInt());
    endTime(json["end_time"].asUInt());
    isOpenForever(json["is_open_forever"].asBool());
}
