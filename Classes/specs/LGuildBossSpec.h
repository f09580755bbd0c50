#pragma once

#include "Classes/specs/SpecTable.h"

class LReward;

/// One level of a boss that a guild summons at its shrine.
class LGuildBossSpec : public SpecTable<LGuildBossSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "guild_boss"};
    using SpecTable::SpecTable;

    Column<unsigned> family{this, "family"};
    Column<unsigned> level{this, "level"};
    TranslatedColumn name{this, "name"};
    Column<unsigned> card_id{this, "card_id"};
    Column<unsigned> legion_id{this, "legion_id"};
    Column<unsigned> map{this, "map"};
    Column<unsigned> renown_coefficient{this, "renown_coefficient"};
    Column<unsigned> wealth{this, "wealth"};
    Property<std::vector<unsigned>> materials;  ///< always five
    Property<Array<LReward>> rewards;

    /// Groups the table by family; LConfig keeps the result, and the lookups below read that.
    static SpecGroups<LGuildBossSpec> getAllSpecs();
    /// The lowest level of each family, in table order.
    static Array<LGuildBossSpec> getAllSpecsForList();
    static LGuildBossSpec* GetBoss(unsigned family, unsigned level);
    /// 0 for an unknown family.
    static unsigned GetBossMaxLevel(unsigned family);

private:
    friend SpecTable;
    void parseRow(const LSpecsResultSet& row);
};

/// Level ascending.
int guild_boss_config_spec_sort_by_level_asc(const LGuildBossSpec* a, const LGuildBossSpec* b);
