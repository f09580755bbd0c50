/*
 * Describes a dungeon floor, whose legions and rewards are derived from the row by parseRow
 * instead of being mapped as columns.
 */
#pragma once

#include "Classes/specs/SpecTable.h"

#include <array>

class LReward;

/// One floor of the fairyland dungeon.
class LFairyLandConfigSpec : public SpecTable<LFairyLandConfigSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "fairyland_configs"};
    using SpecTable::SpecTable;

    Column<unsigned> floor{this, "floor"};
    Column<unsigned> map{this, "map"};
    Column<unsigned> type{this, "type"};
    Column<unsigned> reward{this, "reward"};
    Column<std::string> reward_desc{this, "reward_desc"};
    // Filled from the columns legion1 to legion5.
    Property<std::array<unsigned, 5>> legions;
    Property<Array<LReward>> rewards;  ///< null when reward_desc is empty

    static LFairyLandConfigSpec* getSpec(unsigned floor);

private:
    // Lets the base class call parseRow although it is private.
    friend SpecTable;
    void parseRow(const LSpecsResultSet& row);
};
