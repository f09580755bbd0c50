/*
 * Fills ranking lines and the player's own records from JSON. The received name is stored raw, and
 * the name to show is worked out on each read.
 */
#include "Classes/module/LStageRecord.h"

#include "Classes/module/DisplayName.h"

void LStageRecord::parseJson(JsonView json) {
    campaignId(json["campaign_id"].asUInt());
    minTime(json["min_time"].asDouble());
    userId(json["user_id"].asUInt());
    rank(json["rank"].asUInt());
    randomId(json["random_id"].asUInt());
    nickname(json["name"].asString());
}

std::string LStageRecord::nickname() const {
    // Computed at read time, so it follows later changes of `randomId` and does not depend on the
    // parsing order.
    return displayName(nickname_, randomId());
}

void LUserStageRecord::parseJson(JsonView json) {
    campaignId(json["campaign_id"].asUInt());
    minTime(json["min_time"].asDouble());
    userId(json["user_id"].asUInt());
    timeStamp(json["time_stamp"].asDouble());
}
