/*
 * Maps the peak arena's weekly reward table to typed records and hands out the whole list, leaving
 * it to the caller to find the range that holds a badge count.
 */
#pragma once

#include "Classes/specs/SpecTable.h"

/// The peak arena's weekly cash for a range of badges.
class LPeakArenaWeekRewardSpec : public SpecTable<LPeakArenaWeekRewardSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "peak_arena_week_reward"};
    using SpecTable::SpecTable;

    Column<unsigned> level{this, "level"};
    Column<unsigned> min_badge{this, "min_badge"};
    Column<unsigned> max_badge{this, "max_badge"};
    Column<unsigned> reward_cash{this, "reward_cash"};

    static Array<LPeakArenaWeekRewardSpec> getAllPeakArenaRewardConfigs() { return getRecords(); }
};
