/*
 * Copies the ranking state and the leader's figures from JSON; encouragercount is read from the
 * key encourager.
 */
#include "Classes/module/LLegendRanksStatus.h"

void LLegendRanksStatus::parseJson(JsonView json) {
    userid(json["user_id"].asUInt());
    state(json["state"].asUInt());
    name(json["name"].asString());
    level(json["level"].asUInt());
    battleeffectiveness(json["battleeffectiveness"].asUInt());
    badgecount(json["badgecount"].asUInt());
    encouragercount(json["encourager"].asUInt());
}
