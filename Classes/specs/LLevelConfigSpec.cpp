/*
 * Finds the row for one player level.
 */
#include "Classes/specs/LLevelConfigSpec.h"

LLevelConfigSpec* LLevelConfigSpec::getLevelSpecByLevel(unsigned level) {
    return findBy(&LLevelConfigSpec::level, level);
}
