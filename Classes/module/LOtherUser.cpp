/*
 * Builds another player's record from JSON, including the captain, the teams and the guild
 * technologies. Most of it stays in this object, but the captain's equipment and skills go into
 * the shared `LMemory`. Technologies are keyed by type, and `getGuildTechSpec` joins that key with
 * the held level to find the table row.
 */
#include "Classes/module/LOtherUser.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserGuildTech.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserSkill.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LGuildTechConfigSpec.h"

void LOtherUser::parseJson(JsonView json) {
    userId(json["user_id"].asUInt());
    nickname(json["nickname"].asString());
    rank(json["rank"].asUInt());
    ability(json["ability"].asUInt());
    guildId(json["guild_id"].asUInt());
    guildName(json["guild_name"].asString());
    level(json["level"].asUInt());
    energy(json["energy"].asUInt());
    badge(json["badge"].asUInt());
    isVip(json["isVip"].asBool());
    legendRank(json["legend_rank"].asUInt());
    legendBadge(json["legend_badge"].asUInt());
    isLegend(json["is_legend"].asBool());
    peakArenaRank(json["peak_arena_rank"].asUInt());
    peakArenaBadge(json["peak_arena_badge"].asUInt());
    randomId(json["random_id"].asUInt());
    if (auto spirit = json["spirit_in_band"]) spiritInBand(LUserSpirit::createWithJson(spirit));
    parseCaptain(json);
    if (auto mount = json["mount_on_captain_card"]) mountOnCaptainCard(LUserMount::createWithJson(mount));
    parseTeams(json["cards"]);
    updateGuildTechs(json["guild_techs"]);
}

void LOtherUser::parseCaptain(JsonView json) {
    if (!json["card"]) {
        // Clearing here keeps a reused record from showing the captain of an earlier parse.
        captain(nullptr);
        return;
    }
    captain(LUserCard::createWithJson(json["card"], LUserCard::CharacterKind));
    // Gives the captain its owner, so that it is tied to this player.
    captain()->context(this);

    // The captain finds its equipment and skills by record id in the client state, as the player's own cards do.
    auto* memory = LMemory::SharedInstance();
    if (json["equips"].isArray()) {
        for (auto item : json["equips"])
            memory->updateEquipments(LUserEquipCard::createWithJson(item, LUserCard::EquipKind));
    }
    if (json["skills"].isArray()) {
        for (auto skill : json["skills"]) memory->updateSkills(LUserSkill::createWithJson(skill));
    }
}

void LOtherUser::parseTeams(JsonView teams) {
    // Teams are emptied before the list is checked, so a missing or shorter list leaves no old
    // cards: after three teams, an update with two leaves team 3 empty.
    for (auto& [number, team] : cards()) team.clear();
    if (!teams.isArray()) return;
    int number = 1;
    // Team numbers follow the order of the list, the first being 1.
    for (auto team : teams) cards()[number++] = team.objects<LUserCard>(LUserCard::CharacterKind);
}

void LOtherUser::updateGuildTechs(JsonView json) {
    if (json) guildTechs(recordsBy(&LUserGuildTech::type, json));
}

unsigned LOtherUser::captainLevel() const {
    return captain() ? captain()->level() : 0;
}

LGuildTechConfigSpec* LOtherUser::getGuildTechSpec(unsigned type) const {
    auto* tech = guildTechs().get(type);
    // The row depends on type and level together; a technology the player lacks gives null.
    return tech ? LGuildTechConfigSpec::getSpec(type, tech->level()) : nullptr;
}
