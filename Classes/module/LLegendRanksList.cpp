/*
 * Maps one ranking entry onto its properties; some keys differ in name, such as badge_week, which
 * fills badgecount.
 */
#include "Classes/module/LLegendRanksList.h"

void LLegendRanksList::parseJson(JsonView json) {
    name(json["user_name"].asString());
    guild(json["user_guild"].asString());
    cardid(json["card_id"].asUInt());
    profession(json["profession"].asUInt());
    level(json["level"].asUInt());
    battleeffectiveness(json["battleeffectiveness"].asUInt());
    badgecount(json["badge_week"].asUInt());
}
