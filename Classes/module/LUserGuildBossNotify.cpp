/*
 * Turns server JSON into notices held in LMemory, one per altar: a whole list replaces them, a
 * single record is merged.
 */
#include "Classes/module/LUserGuildBossNotify.h"

#include "Classes/memory/LMemory.h"

void LUserGuildBossNotify::parseJson(JsonView json) {
    user_id(json["user_id"].asUInt());
    altar(json["altar"].asUInt());
    active(json["active"].asUInt());
}

void LUserGuildBossNotify::updateDatas(JsonView list) {
    if (list) LMemory::SharedInstance()->userGuildBossNotify(recordsBy(&LUserGuildBossNotify::altar, list));
}

LUserGuildBossNotify* LUserGuildBossNotify::updateItemData(JsonView json) {
    if (!json) return nullptr;
    auto* memory = LMemory::SharedInstance();
    auto* record = memory->getUserGuildBossNotify(json["altar"].asUInt());
    if (!record) record = create();
    // A held record is parsed in place, so pointers kept to it see the new values.
    record->parseJson(json);
    memory->setUserGuildBossNotify(record);
    return record;
}
