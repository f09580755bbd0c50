#pragma once

#include "Classes/specs/SpecTable.h"

class LReward;

/// The rewards for a range of ranks in the world boss's ranking.
class LWorldBossBillboardSpec : public SpecTable<LWorldBossBillboardSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "world_boss_billboard"};
    using SpecTable::SpecTable;

    Column<int> expectMin{this, "expect_min"};
    Column<int> expectMax{this, "expect_max"};
    Property<Array<LReward>> rewards;

private:
    friend SpecTable;
    void parseRow(const LSpecsResultSet& row);
};
