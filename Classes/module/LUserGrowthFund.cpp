/*
 * Fills a fund record from JSON and lets the list of claimed tiers be refreshed without touching
 * the other fields.
 */
#include "Classes/module/LUserGrowthFund.h"

void LUserGrowthFund::parseJson(JsonView json) {
    record_id(json["record_id"].asUInt());
    user_id(json["user_id"].asUInt());
    type(json["type"].asUInt());
    parseReceived(json["received"]);
    canReceive(json["canReceive"].asBool());
}

void LUserGrowthFund::parseReceived(JsonView list) {
    if (list) received(list.asUInts());
}
