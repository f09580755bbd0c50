/*
 * Copies one calendar day from JSON, keeping its reward as unparsed text.
 */
#include "Classes/module/LSignInConfig.h"

void LSignInConfig::parseJson(JsonView json) {
    year(json["year"].asUInt());
    month(json["month"].asUInt());
    day(json["day"].asUInt());
    rewardDesc(json["reward"].asString());
    isVip(json["vip"].asBool());
}
