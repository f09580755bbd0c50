#pragma once

#include <string>
#include <vector>

#include "Classes/module/LData.h"

class LTroop;

/// One entry of the player's arena or peak-arena history.
class LBattleRecord : public LData<LBattleRecord> {
public:
    void parseJson(JsonView json);
    /// The records in which the player was attacked.
    static Array<LBattleRecord> getDefenceRecords(Array<LBattleRecord> records);

    Property<unsigned> type;
    Property<long> matchTime;
    Property<unsigned> recordId;
    Property<unsigned> player1Id;  ///< the attacker
    Property<std::string> attackerName;
    Property<int> rankChanges;
    Property<unsigned> rank;
    Property<bool> isRead;
    Property<bool> won;
    Property<bool> isAttacker;
    Property<std::vector<unsigned>> detailIds;
};

/// One recorded fight, turned to the player's point of view.
class LBattleRecordDetail : public LData<LBattleRecordDetail> {
public:
    /// The server may send other values too.
    enum FIGHT_TYPE : int { Won = 0, Lost = 2 };

    void parseJson(JsonView json);

    Property<unsigned> recordId;
    Property<long> matchTime;
    Property<Array<LTroop>> attackerTroops;  ///< the player's team
    Property<Array<LTroop>> defenderTroops;
    Property<FIGHT_TYPE> won;
};

/// Shows a fight from the other side: exchanges the teams and turns the result round.
void swap_record_detail_legions(LBattleRecordDetail* detail);
