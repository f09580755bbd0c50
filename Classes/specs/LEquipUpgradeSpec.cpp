/*
 * Finds the price of an upgrade step and adds up consecutive steps within a budget.
 */
#include "Classes/specs/LEquipUpgradeSpec.h"

#include <map>

LEquipUpgradeSpec* LEquipUpgradeSpec::getSpec(unsigned star, unsigned form, unsigned level) {
    return find([&](auto* row) { return row->star() == star && row->form() == form && row->level() == level; });
}

unsigned LEquipUpgradeSpec::getToMaxLevelCost(const LEquipUpgradeSpec* from, int budget) {
    if (!from) return 0;
    std::map<unsigned, unsigned> costByLevel;
    for (auto* step : getRecords()) {
        if (step->star() == from->star() && step->form() == from->form()) costByLevel[step->level()] = step->cost();
    }
    unsigned total = 0;
    // The step at from's own level is included, and a gap in the levels ends the sum. With costs
    // 100, 150 and 200 and a budget of 300, it stops at 250.
    for (unsigned level = from->level(); costByLevel.contains(level); ++level) {
        if (budget >= 0 && total + costByLevel[level] > static_cast<unsigned>(budget)) break;
        total += costByLevel[level];
    }
    return total;
}
