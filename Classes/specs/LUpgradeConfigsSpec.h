#pragma once

#include "Classes/specs/SpecTable.h"

class LReward;

/// A reward for reaching a player level early.
class LUpgradeConfigsSpec : public SpecTable<LUpgradeConfigsSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "upgrade_configs"};
    using SpecTable::SpecTable;

    Column<unsigned> id{this, "id"};
    Column<unsigned> upgrade_last_time{this, "upgrade_last_time"};  ///< days that the event lasts
    Column<unsigned> expect{this, "expect"};                        ///< the player level
    Property<Array<LReward>> rewards;

    /// The record list itself, sorted by level.
    static Array<LUpgradeConfigsSpec> getAllUpgradeConfigs();
    static int compareConfig(const LUpgradeConfigsSpec* a, const LUpgradeConfigsSpec* b);

private:
    friend SpecTable;
    void parseRow(const LSpecsResultSet& row);
};
