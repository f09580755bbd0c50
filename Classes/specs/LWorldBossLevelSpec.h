#pragma once

#include "Classes/specs/SpecTable.h"

/// What damage to the world boss is worth at one player level.
class LWorldBossLevelSpec : public SpecTable<LWorldBossLevelSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "world_boss_level"};
    using SpecTable::SpecTable;

    Column<unsigned> level{this, "level"};
    Column<float> coefficient{this, "coefficient"};  ///< contribution per point of damage

    static LWorldBossLevelSpec* getLevelSpecByLevel(unsigned level);
};
