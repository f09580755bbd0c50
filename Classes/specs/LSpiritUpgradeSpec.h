#pragma once

#include "Classes/specs/SpecTable.h"

/// The cost of one spirit level and what a spirit of that level yields when broken down.
class LSpiritUpgradeSpec : public SpecTable<LSpiritUpgradeSpec> {
public:
    static constexpr TableName TABLE{CARD_SPECS_DB, "spirit_upgrade_specs"};
    using SpecTable::SpecTable;

    Column<unsigned> level{this, "level"};
    Column<int> upgradeCost{this, "upgrade_cost"};
    Column<int> breakDownOutput{this, "break_down_output"};

    static LSpiritUpgradeSpec* getSpec(unsigned level);
};
