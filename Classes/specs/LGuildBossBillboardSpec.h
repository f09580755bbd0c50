#pragma once

#include "Classes/specs/SpecTable.h"

class LReward;

/// The rewards for a range of ranks in the damage ranking of a guild boss.
class LGuildBossBillboardSpec : public SpecTable<LGuildBossBillboardSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "guild_boss_billboard"};
    using SpecTable::SpecTable;

    Column<unsigned> family{this, "family"};
    Column<unsigned> expect_min{this, "expect_min"};
    Column<unsigned> expect_max{this, "expect_max"};
    Property<Array<LReward>> rewards;

    static Array<LGuildBossBillboardSpec> GetSpecsByFamily(unsigned family);

private:
    friend SpecTable;
    void parseRow(const LSpecsResultSet& row);
};
