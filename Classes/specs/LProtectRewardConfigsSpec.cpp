/*
 * Looks up the protect event's rewards by searching the table for a level.
 */
#include "Classes/specs/LProtectRewardConfigsSpec.h"

LProtectRewardConfigsSpec* LProtectRewardConfigsSpec::getRewardByLevel(unsigned level) {
    return findBy(&LProtectRewardConfigsSpec::level, level);
}
