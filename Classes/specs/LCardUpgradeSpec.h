#pragma once

#include "Classes/specs/SpecTable.h"

/// The experience and cost of one card level, per star and form.
class LCardUpgradeSpec : public SpecTable<LCardUpgradeSpec> {
public:
    static constexpr TableName TABLE{CARD_SPECS_DB, "card_upgrade_specs"};
    using SpecTable::SpecTable;

    Column<unsigned> star{this, "star"};
    Column<unsigned> form{this, "form"};
    Column<unsigned> level{this, "level"};
    Column<int> exp{this, "exp"};
    Column<int> cost{this, "cost"};

    static LCardUpgradeSpec* getSpec(unsigned star, unsigned form, unsigned level);
};
