/*
 * Copies one fight from JSON, keeping both entrants' details as raw values for later reading.
 */
#include "Classes/module/LPVPRecord.h"

void LPVPRecord::parseJson(JsonView json) {
    recordId(json["record_id"].asUInt());
    player1(json["player1"].asUInt());
    player2(json["player2"].asUInt());
    info1(json["info1"].raw());
    info2(json["info2"].raw());
    round(json["round"].asUInt());
    isWon(json["is_won"].asBool());
}
