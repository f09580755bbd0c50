/*
 * Copies one exchange offer out of JSON; the costs and the reward stay unparsed text, while the
 * times become numbers.
 */
#include "Classes/module/LActivityExchange.h"

void LActivityExchange::parseJson(JsonView json) {
    activityExchangeId(json["id"].asUInt());
    startTime(json["start_time"].asUInt());
    endTime(json["end_time"].asUInt());
    cost1(json["cost_1"].asString());
    cost2(json["cost_2"].asString());
    reward(json["reward"].asString());
    limit(json["limit"].asUInt());
    isRed(json["is_red"].asBool());
}
