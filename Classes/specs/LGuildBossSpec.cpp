/*
 * Groups the boss rows by family with levels ascending and answers lookups from the groups that
 * LConfig holds. Parsing fills rewards and materials first; getAllSpecs then groups the parsed
 * records. The other lookups read LConfig, so they depend on that grouping being in place, and two
 * of them also on its order.
 */
#include "Classes/specs/LGuildBossSpec.h"

#include "Classes/module/LReward.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LSpecsResultSet.h"
#include "Classes/specs/SpecHelpers.h"

namespace {

Array<LGuildBossSpec> levelsOf(unsigned family) {
    return LConfig::sharedInstance()->guildBossCfgSpecs().get(family);
}

}  // namespace

int guild_boss_config_spec_sort_by_level_asc(const LGuildBossSpec* a, const LGuildBossSpec* b) {
    return specs::order(a->level(), b->level());
}

void LGuildBossSpec::parseRow(const LSpecsResultSet& row) {
    constexpr int MATERIALS = 5;
    rewards(LReward::parsePreviewRewards(row.text("reward")));
    // Columns count from 1 and the vector from 0: material_1 lands at index 0, material_5 at index
    // 4.
    for (int material = 1; material <= MATERIALS; ++material)
        materials().push_back(row.number("material_" + std::to_string(material)));
}

SpecGroups<LGuildBossSpec> LGuildBossSpec::getAllSpecs() {
    return specs::grouped(getRecords(), &LGuildBossSpec::family, guild_boss_config_spec_sort_by_level_asc);
}

Array<LGuildBossSpec> LGuildBossSpec::getAllSpecsForList() {
    auto bosses = Array<LGuildBossSpec>::create();
    // first() is the lowest level only because getAllSpecs sorts each group by ascending level.
    for (const auto& levels : LConfig::sharedInstance()->guildBossCfgSpecs().values()) bosses.add(levels.first());
    return bosses;
}

LGuildBossSpec* LGuildBossSpec::GetBoss(unsigned family, unsigned level) {
    return levelsOf(family).find([&](auto* boss) { return boss->level() == level; });
}

unsigned LGuildBossSpec::GetBossMaxLevel(unsigned family) {
    // The same ascending order makes last() the highest level; a family without rows gives null
    // and so 0.
    const auto* strongest = levelsOf(family).last();
    return strongest ? strongest->level() : 0;
}
