/*
 * Looks up guild technologies by type and level, and reads their two parameters as combat bonuses
 * or a shop discount. getAllSpecs groups the rows by type with levels ascending, and the lookups
 * read those groups from LConfig. The upgrade checks compare a row with the live guild, membership
 * and player objects in LMemory, so their answers change as those do.
 */
#include "Classes/specs/LGuildTechConfigSpec.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuild.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserGuildInfo.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/SpecHelpers.h"

int guild_tech_config_spec_sort_by_level_asc(const LGuildTechConfigSpec* a, const LGuildTechConfigSpec* b) {
    return specs::order(a->level(), b->level());
}

SpecGroups<LGuildTechConfigSpec> LGuildTechConfigSpec::getAllSpecs() {
    return specs::grouped(getRecords(), &LGuildTechConfigSpec::type, guild_tech_config_spec_sort_by_level_asc);
}

std::vector<Array<LGuildTechConfigSpec>> LGuildTechConfigSpec::getAllSpecsForList() {
    return LConfig::sharedInstance()->guildTechCfgSpecs().values();
}

LGuildTechConfigSpec* LGuildTechConfigSpec::getSpec(unsigned type, unsigned level) {
    return LConfig::sharedInstance()->guildTechCfgSpecs().get(type).find(
        [&](auto* row) { return row->level() == level; });
}

unsigned LGuildTechConfigSpec::getSpecTypeByProfession(unsigned profession) {
    // Only these exact values match; a combination such as 3 gives 0, which is no Technology.
    switch (profession) {
        case 1: return DAMAGE_AND_HP;
        case 2: return ARMOR_AND_HP;
        case 4: return ARMOR_AND_DAMAGE;
        case 8: return DAMAGE_AND_ARMOR;
        default: return 0;
    }
}

unsigned LGuildTechConfigSpec::getHP() const {
    // HP is the second-named bonus in both types that have it, so it comes from param_2.
    return type() == DAMAGE_AND_HP || type() == ARMOR_AND_HP ? param_2() : 0;
}

unsigned LGuildTechConfigSpec::getDamage() const {
    // The parameters follow the order in the type's name: damage is param_1 in DAMAGE_AND_HP but
    // param_2 in ARMOR_AND_DAMAGE.
    if (type() == DAMAGE_AND_HP || type() == DAMAGE_AND_ARMOR) return param_1();
    return type() == ARMOR_AND_DAMAGE ? param_2() : 0;
}

unsigned LGuildTechConfigSpec::getArmor() const {
    if (type() == ARMOR_AND_HP || type() == ARMOR_AND_DAMAGE) return param_1();
    return type() == DAMAGE_AND_ARMOR ? param_2() : 0;
}

bool LGuildTechConfigSpec::isLevelLimit() const {
    LGuild* guild = LMemory::SharedInstance()->guild();
    // Reaching the research level already counts as the limit: at research level 5, a level 4 row
    // may still rise and a level 5 row may not. Without a guild, every row is at its limit.
    return !guild || level() >= guild->researchLevel();
}

bool LGuildTechConfigSpec::isContributionEnough() const {
    LUserGuildInfo* membership = LMemory::SharedInstance()->guildInfo();
    // Having exactly the cost is enough; a player without membership data never has enough.
    return membership && membership->contribution() >= upgrade_cost_contribution();
}

bool LGuildTechConfigSpec::isRenownEnough() const {
    LUser* player = LMemory::SharedInstance()->hostProfile();
    return player && player->renown() >= upgrade_cost_renown();
}

float LGuildTechConfigSpec::getShopDiscount() const {
    // The parameter counts ten-thousandths, so 500 gives 0.05. Dividing by a double keeps the
    // fraction that integer division would drop. The row's type is not checked here.
    return static_cast<float>(param_1() / 10000.0);
}
