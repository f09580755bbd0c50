#pragma once

#include "Classes/specs/SpecTable.h"

class LReward;

/// One step of the server-wide growth fund.
class LGrowthFundServerConfigSpec : public SpecTable<LGrowthFundServerConfigSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "growth_fund_server_configs"};
    using SpecTable::SpecTable;

    Column<unsigned> id{this, "id"};
    Column<unsigned> expect_num{this, "expect_num"};  ///< buyers of the fund it requires
    Column<std::string> reward{this, "reward"};
    Property<Array<LReward>> rewards;

    static Array<LGrowthFundServerConfigSpec> getGemsById(unsigned id);

private:
    friend SpecTable;
    void parseRow(const LSpecsResultSet& row);
};
