/*
 * Finds an upgrade row by its level among the loaded records.
 */
#include "Classes/specs/LSpiritUpgradeSpec.h"

LSpiritUpgradeSpec* LSpiritUpgradeSpec::getSpec(unsigned level) {
    return findBy(&LSpiritUpgradeSpec::level, level);
}
