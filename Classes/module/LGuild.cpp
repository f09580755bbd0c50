/*
 * Holds a guild's data and answers what is open to it: building rows and boss limits by building
 * level, modules and altars by configured levels, and actions by a member's role. Parsing also
 * passes the old and new founder to the client state, so it has an effect beyond this object.
 */
#include "Classes/module/LGuild.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserGuildInfo.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LGuildBossSpec.h"
#include "Classes/specs/LGuildConfigSpec.h"

#include <algorithm>

void LGuild::parseJson(JsonView json) {
    // Has to be read before the fields are overwritten, because the last step needs both the old
    // and the new founder.
    const unsigned previousFounder = founder();
    guildId(json["guild_id"].asUInt());
    level(json["level"].asUInt());
    shopLevel(json["shop_level"].asUInt());
    wealth(json["wealth"].asUInt());
    maxWealth(json["max_wealth"].asUInt());
    name(json["name"].asString());
    founder(json["founder"].asUInt());
    founderName(json["founder_name"].asString());
    memberSize(json["member_size"].asUInt());
    bulletin(json["bulletin"].asString());
    rank(json["rank"].asUInt());
    usedBadgeId(json["used_badge_id"].asUInt());
    memberIncreasedValue(json["member_increased_value"].asUInt());
    canChangeName(json["can_change_name"].asBool());
    introduction(json["introduction"].asString());
    shrineLevel(json["shrine_level"].asUInt());
    researchLevel(json["research_level"].asUInt());
    LMemory::SharedInstance()->updateGuildFounderForMembers(previousFounder, founder());
}

// Each building has its own level field, so a new building needs a case here. An unknown number
// gives null, which callers have to expect.
LGuildConfigSpec* LGuild::getSpec(unsigned building) const {
    switch (building) {
        case LGuildConfigSpec::GREAT_HALL: return LGuildConfigSpec::getSpec(building, level());
        case LGuildConfigSpec::SHOP: return LGuildConfigSpec::getSpec(building, shopLevel());
        case LGuildConfigSpec::SHRINE: return LGuildConfigSpec::getSpec(building, shrineLevel());
        case LGuildConfigSpec::RESEARCH: return LGuildConfigSpec::getSpec(building, researchLevel());
        default: return nullptr;
    }
}

unsigned LGuild::getBossMaxLevel(unsigned family) const {
    // The lower limit wins: shrine level 3 with a family maximum of 5 gives 3.
    return std::min(shrineLevel(), LGuildBossSpec::GetBossMaxLevel(family));
}

bool LGuild::checkModuleOpen(unsigned module) const {
    return level() >= LConfig::sharedInstance()->getGuildModuleOpenLevel(module);
}

bool LGuild::isShrineAltarOpen(unsigned altar) const {
    return shrineLevel() >= LConfig::sharedInstance()->guildShrineAltarOpenLevel(altar);
}

bool LGuild::checkPermission(const LUserGuildInfo* member, unsigned code) const {
    // A role counts only inside the member's own guild. For another guild, or without a member,
    // even MEMBER_ACTION is refused.
    if (!member || member->guildId() != guildId()) return false;
    const bool isOfficer = member->isFounder() || member->isConsultant();

    switch (code) {
        case MEMBER_ACTION: return true;
        // This is the one right that elite members have beyond ordinary ones.
        case HANDLE_APPLICATIONS: return isOfficer || member->isElite();
        case OFFICER_ACTION_1:
        case OFFICER_ACTION_2:
        case EDIT_INTRODUCTION:
        case ACTIVATE_ALTAR:
        case SUMMON_BOSS:
        case UPGRADE_BUILDING:
        case UPGRADE_BUILDING + 1:
        case UPGRADE_BUILDING + 2:
        // Founders pass as well, since isOfficer covers both founder and consultant.
        case UPGRADE_BUILDING + 3: return isOfficer;
        case FOUNDER_ACTION_1:
        case FOUNDER_ACTION_2:
        case FOUNDER_ACTION_3: return member->isFounder();
        // Unknown codes are refused, so a new permission stays closed until it gets a case.
        default: return false;
    }
}
