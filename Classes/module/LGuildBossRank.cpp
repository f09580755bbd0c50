/*
 * Copies one ranking line from JSON, passing the raw nickname to the setter; the default name is
 * worked out on reading.
 */
#include "Classes/module/LGuildBossRank.h"

void LGuildBossRank::parseJson(JsonView json) {
    guildId(json["guild_id"].asUInt());
    altar(json["altar"].asUInt());
    userId(json["user_id"].asUInt());
    randomId(json["random_id"].asUInt());
    rank(json["rank"].asUInt());
    nickname(json["nickname"].asString());
    damage(json["damage"].asUInt());
}
