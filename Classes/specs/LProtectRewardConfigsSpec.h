/*
 * Gives typed access to the protect event's reward table; both reward columns stay unparsed text,
 * which the caller has to interpret.
 */
#pragma once

#include "Classes/specs/SpecTable.h"

/// The rewards of one level of the protect event.
class LProtectRewardConfigsSpec : public SpecTable<LProtectRewardConfigsSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "protect_reward_configs"};
    using SpecTable::SpecTable;

    Column<unsigned> level{this, "level"};
    Column<std::string> reward{this, "reward"};
    Column<std::string> fake_reward{this, "fake_reward"};

    static LProtectRewardConfigsSpec* getRewardByLevel(unsigned level);
};
