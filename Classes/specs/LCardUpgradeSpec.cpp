/*
 * Finds a level's experience and cost by star, form and level.
 */
#include "Classes/specs/LCardUpgradeSpec.h"

LCardUpgradeSpec* LCardUpgradeSpec::getSpec(unsigned star, unsigned form, unsigned level) {
    return find([&](auto* row) { return row->star() == star && row->form() == form && row->level() == level; });
}
