/*
 * Maps the player level table to typed columns, one row for each level, and offers a lookup by
 * level.
 */
#pragma once

#include "Classes/specs/SpecTable.h"

/// One player level and the capacities it grants.
class LLevelConfigSpec : public SpecTable<LLevelConfigSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "level_configs"};
    using SpecTable::SpecTable;

    Column<unsigned> level{this, "level"};
    Column<int> expGap{this, "exp_gap"};
    Column<int> energyBonus{this, "energy_bonus"};
    Column<int> supplyCap{this, "supply_cap"};
    Column<int> bagCap{this, "bag_cap"};
    Column<int> friendCap{this, "friend_cap"};
    TranslatedColumn newFeatures{this, "new_features"};

    // Matches the level exactly and does not fall back to the nearest lower row.
    static LLevelConfigSpec* getLevelSpecByLevel(unsigned level);
};
