/*
 * Copies one ranking line from JSON; `randomId` later serves the getter of `nickname`.
 */
#include "Classes/module/LWorldBossRank.h"

void LWorldBossRank::parseJson(JsonView json) {
    userId(json["user_id"].asUInt());
    rank(json["rank"].asUInt());
    nickname(json["nickname"].asString());
    contribution(json["contribution"].asUInt());
    randomId(json["random_id"].asUInt());
}
