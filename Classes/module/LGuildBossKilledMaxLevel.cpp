/*
 * Keeps one level record per boss family in the client state, either replacing the whole table or
 * updating a single record.
 */
#include "Classes/module/LGuildBossKilledMaxLevel.h"

#include "Classes/memory/LMemory.h"

void LGuildBossKilledMaxLevel::parseJson(JsonView json) {
    guild_id(json["guild_id"].asUInt());
    family(json["family"].asUInt());
    level(json["level"].asUInt());
}

void LGuildBossKilledMaxLevel::updateDatas(JsonView list) {
    if (list) LMemory::SharedInstance()->guildBossKilledMxLvs(recordsBy(&LGuildBossKilledMaxLevel::family, list));
}

LGuildBossKilledMaxLevel* LGuildBossKilledMaxLevel::updateItemData(JsonView json) {
    if (!json) return nullptr;
    auto* memory = LMemory::SharedInstance();
    auto* record = memory->getGuildBossKilledMaxLevel(json["family"].asUInt());
    // A known family's record is updated in place, so pointers to it see the new level.
    if (!record) record = create();
    record->parseJson(json);
    memory->setGuildBossKilledMaxLevel(record);
    return record;
}
