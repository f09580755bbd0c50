/*
 * Fills a record from JSON, where the nickname arrives under name and the ability under
 * battle_ability.
 */
#include "Classes/module/LLegendRecord.h"

void LLegendRecord::parseJson(JsonView json) {
    recordId(json["record_id"].asUInt());
    cardId(json["card_id"].asUInt());
    nickname(json["name"].asString());
    timeStamp(json["time_stamp"].asUInt());
    level(json["level"].asUInt());
    ability(json["battle_ability"].asUInt());
    cheers(json["cheers"].asUInt());
}
