#pragma once

#include "Classes/specs/SpecTable.h"

/// The price of raising equipment of one star and form from `level` to the next.
class LEquipUpgradeSpec : public SpecTable<LEquipUpgradeSpec> {
public:
    static constexpr TableName TABLE{CARD_SPECS_DB, "equip_upgrade_specs"};
    using SpecTable::SpecTable;

    Column<unsigned> star{this, "star"};
    Column<unsigned> form{this, "form"};
    Column<unsigned> level{this, "level"};
    Column<unsigned> cost{this, "cost"};

    static LEquipUpgradeSpec* getSpec(unsigned star, unsigned form, unsigned level);
    /// The price of as many consecutive steps from `from` on as the budget pays for; a negative budget pays for all.
    static unsigned getToMaxLevelCost(const LEquipUpgradeSpec* from, int budget);
};
