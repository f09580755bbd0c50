/*
 * Reads the battle history and the recorded fights. A fight is first built with the second legion
 * as the attacker and is turned round when the host was the first player, so the attacker's place
 * holds the host's team.
 */
#include "Classes/module/LBattleRecord.h"

#include <utility>

#include "Classes/memory/LMemory.h"
#include "Classes/module/CardRules.h"
#include "Classes/module/LTroop.h"
#include "Classes/module/LUser.h"

void LBattleRecord::parseJson(JsonView json) {
    type(json["type"].asUInt());
    matchTime(json["time_stamp"].asUInt());
    recordId(json["record_id"].asUInt());
    player1Id(json["attacker"].asUInt());
    attackerName(json["attacker_name"].asString());
    // The subtraction runs in double because the difference of two ints can overflow int. Going
    // from rank 12 to rank 9 gives -3.
    rankChanges(saturated<int>(static_cast<double>(json["rank_to"].asInt()) - json["rank_from"].asInt()));
    rank(json["rank_to"].asUInt());
    isRead(json["is_read"].asBool());
    won(json["won"].asBool());
    isAttacker(json["is_attacker"].asBool());
    if (json["records"].isArray()) detailIds(json["records"].asUInts());
}

Array<LBattleRecord> LBattleRecord::getDefenceRecords(Array<LBattleRecord> records) {
    return records.filtered([](LBattleRecord* record) { return !record->isAttacker(); });
}

void LBattleRecordDetail::parseJson(JsonView json) {
    recordId(json["record_id"].asUInt());
    matchTime(json["match_begin"].asUInt());
    // The server writes a record from the second player's side.
    attackerTroops(LTroop::createTeam(json["legion2"]["units"]));
    defenderTroops(LTroop::createTeam(json["legion1"]["units"]));
    won(static_cast<FIGHT_TYPE>(json["won"].asInt()));
    auto* player = LMemory::SharedInstance()->hostProfile();
    // Without a host profile the fight keeps the second player's view.
    if (player && player->userId() == json["player1"].asUInt()) swap_record_detail_legions(this);
}

void swap_record_detail_legions(LBattleRecordDetail* detail) {
    // Anything but Lost turns into Lost, so a value of 1 becomes Lost, and a second turn makes it
    // Won.
    detail->won(detail->won() == LBattleRecordDetail::Lost ? LBattleRecordDetail::Won : LBattleRecordDetail::Lost);
    std::swap(detail->attackerTroops(), detail->defenderTroops());
}
