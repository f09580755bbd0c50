/*
 * Copies the player's guild membership from JSON; the role checks then read guildId and role
 * together.
 */
#include "Classes/module/LUserGuildInfo.h"

void LUserGuildInfo::parseJson(JsonView json) {
    userId(json["user_id"].asUInt());
    guildId(json["guild_id"].asUInt());
    role(json["role"].asUInt());
    contribution(json["contribution"].asUInt());
    totalContribution(json["total_contribution"].asUInt());
    readEvents(json["read_events"].asString());
}
