#pragma once

#include "Classes/specs/SpecTable.h"

/// One skill level.
class LSkillLevelSpec : public SpecTable<LSkillLevelSpec> {
public:
    static constexpr TableName TABLE{CARD_SPECS_DB, "skill_level"};
    using SpecTable::SpecTable;

    Column<unsigned> level{this, "level"};
    Column<int> expGap{this, "exp_gap"};  ///< experience from the previous level to this one
    TranslatedColumn desc{this, "desc"};

    static LSkillLevelSpec* getSpec(unsigned level);
    /// Sorts the record list itself. 0 for an empty table.
    static unsigned getMaxLevel();
    static unsigned getToMaxLevelExp(unsigned level);
};
