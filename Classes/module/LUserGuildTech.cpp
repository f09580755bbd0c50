/*
 * Keeps the player's guild technology levels in LMemory, one record per type, and finds the config
 * row that applies to a type.
 */
#include "Classes/module/LUserGuildTech.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuild.h"
#include "Classes/specs/LGuildConfigSpec.h"
#include "Classes/specs/LGuildTechConfigSpec.h"

#include <algorithm>

void LUserGuildTech::parseJson(JsonView json) {
    user_id(json["user_id"].asUInt());
    type(json["type"].asUInt());
    level(json["level"].asUInt());
}

void LUserGuildTech::updateDatas(JsonView list) {
    if (list) LMemory::SharedInstance()->guildTechs(recordsBy(&LUserGuildTech::type, list));
}

LUserGuildTech* LUserGuildTech::updateItemData(JsonView json) {
    if (!json) return nullptr;
    auto* memory = LMemory::SharedInstance();
    auto* record = memory->getGuildTech(json["type"].asUInt());
    if (!record) record = create();
    record->parseJson(json);
    memory->setGuildTech(record);
    return record;
}

LGuildTechConfigSpec* LUserGuildTech::getGuildTechConfigSpec(unsigned type) {
    auto* memory = LMemory::SharedInstance();
    LGuild* guild = memory->guild();
    if (!guild || !guild->checkModuleOpen(LGuildConfigSpec::RESEARCH)) return nullptr;
    auto* tech = memory->getGuildTech(type);
    // The lower level wins: with research at 3 and the technology at 5, the row for level 3 is
    // used. A type without a record counts as level 0.
    return LGuildTechConfigSpec::getSpec(type, tech ? std::min(guild->researchLevel(), tech->level()) : 0);
}
