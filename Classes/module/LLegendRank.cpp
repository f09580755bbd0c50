/*
 * Copies the challenger's times, badges and cheers from JSON; parsing again overwrites all eight
 * properties, so nothing from an earlier reply remains.
 */
#include "Classes/module/LLegendRank.h"

void LLegendRank::parseJson(JsonView json) {
    userId(json["user_id"].asUInt());
    electEndTime(json["elect_end_time"].asUInt());
    badge(json["badge"].asUInt());
    cheeredTime(json["cheered_time"].asUInt());
    challengeTime(json["challenge_time"].asUInt());
    challengeBadge(json["challenge_badge"].asUInt());
    cheers(json["cheers"].asUInt());
    isChallengeOver(json["is_challenge_over"].asBool());
}
