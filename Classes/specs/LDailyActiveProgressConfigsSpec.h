#pragma once

#include "Classes/specs/SpecTable.h"

/// A box that the day's active score opens.
class LDailyActiveProgressConfigsSpec : public SpecTable<LDailyActiveProgressConfigsSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "daily_active_progress_configs"};
    using SpecTable::SpecTable;

    enum State { STATE_LOCKED = 0, STATE_COMPLETED = 1, STATE_RECEIVED = 2 };

    Column<unsigned> expect{this, "expect"};  ///< the score; also the key of the box
    Column<unsigned> reward{this, "reward"};
    Column<std::string> preview{this, "preview"};

    /// The record list itself, sorted by score.
    static Array<LDailyActiveProgressConfigsSpec> getAllSpecs();
    static LDailyActiveProgressConfigsSpec* getMaxExpectSpec();
    /// 1 when there are no boxes, so that it can be divided by.
    static unsigned getMaxExpectValue();

    bool isCompleted() const;
    bool isReceived() const;
    State getState() const;
};

/// Score ascending.
int sort_daily_active_progress_configs(const LDailyActiveProgressConfigsSpec* a,
                                       const LDailyActiveProgressConfigsSpec* b);
