#pragma once

#include "Classes/specs/SpecTable.h"

class LReward;

/// A quest: a kind of progress, the thresholds that offer and complete it, and its pay.
class LQuestSpec : public SpecTable<LQuestSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "quest_configs"};
    using SpecTable::SpecTable;

    Column<unsigned> quest_id{this, "quest_id"};
    TranslatedColumn desc{this, "desc"};
    Column<unsigned> star{this, "star"};
    Column<unsigned> type{this, "type"};
    Column<int> priority{this, "priority"};
    Column<unsigned> show_level{this, "show_level"};
    Column<bool> repeat{this, "repeat"};
    Column<int> check_energy{this, "check_energy"};
    Property<Array<LReward>> rewards;
    Property<std::vector<unsigned>> prerequisite;
    Property<std::vector<unsigned>> expected;
    Property<std::vector<unsigned>> showStage;  ///< campaign id and stage number

    static LQuestSpec* getQuestById(unsigned id);
    /// Reads comma-separated numbers; an empty text leaves `out` as it is.
    static void convertValue(std::vector<unsigned>& out, const std::string& text);

private:
    friend SpecTable;
    void parseRow(const LSpecsResultSet& row);
};
