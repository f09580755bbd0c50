#pragma once

#include "Classes/specs/SpecTable.h"

/// One step of the personal growth fund.
class LGrowthFundConfigSpec : public SpecTable<LGrowthFundConfigSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "growth_fund_configs"};
    using SpecTable::SpecTable;

    Column<unsigned> id{this, "id"};
    Column<unsigned> expect_level{this, "expect_level"};
    Column<unsigned> base{this, "base"};

    static Array<LGrowthFundConfigSpec> getGemsById(unsigned id);
    /// Whether this table's file has a table of that name.
    bool checkSpecExist(const std::string& table) const;
};
