/*
 * Fills one ranking row from JSON, including the captain, which is built as a character card from
 * its nested object.
 */
#include "Classes/module/LCompetitionRankList.h"

#include "Classes/module/LUserCard.h"

void LCompetitionRankList::parseJson(JsonView json) {
    rank(json["rank"].asUInt());
    uid(json["uid"].asUInt());
    // Stores the raw name; the getter puts in the default one.
    nickname(json["nickname"].asString());
    level(json["level"].asUInt());
    badge(json["badge"].asUInt());
    deposit(json["deposit"].asUInt());
    campaign(json["campaign"].asString());
    guild(json["guild"].asString());
    isLegend(json["is_legend"].asBool());
    isVip(json["is_vip"].asBool());
    captain(LUserCard::createWithJson(json["captain"], LUserCard::CharacterKind));
}
