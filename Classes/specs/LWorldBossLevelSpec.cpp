/*
 * Finds the first row whose level matches exactly, or null.
 */
#include "Classes/specs/LWorldBossLevelSpec.h"

LWorldBossLevelSpec* LWorldBossLevelSpec::getLevelSpecByLevel(unsigned level) {
    return findBy(&LWorldBossLevelSpec::level, level);
}
