#pragma once

#include "Classes/specs/SpecTable.h"

class LComplexReward;
class LReward;

/// A daily task. Its id is also its kind.
class LDailyActiveConfigsSpec : public SpecTable<LDailyActiveConfigsSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "daily_active_configs"};
    using SpecTable::SpecTable;

    Column<unsigned> id{this, "id"};
    Column<unsigned> rank{this, "rank"};
    TranslatedColumn desc{this, "desc"};
    Column<unsigned> times{this, "times"};
    Column<unsigned> score{this, "score"};
    Property<std::vector<unsigned>> forward_page;
    Property<Array<LComplexReward>> rewards;

    /// The record list itself, sorted for the player's state of the moment.
    static Array<LDailyActiveConfigsSpec> getAllSpecs();
    /// The highest score that one day can bring.
    static unsigned getTotalScore();

    bool isCompleted() const;
    bool isReceived() const;
    LReward* getFirstReward() const;

private:
    friend SpecTable;
    void parseRow(const LSpecsResultSet& row);
};

/// Tasks to claim, tasks to do, claimed tasks; each group by rank and id.
int sort_daily_active_configs(const LDailyActiveConfigsSpec* a, const LDailyActiveConfigsSpec* b);
