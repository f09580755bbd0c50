/*
 * Finds a tournament mail by its id, null when there is none.
 */
#include "Classes/specs/LCrossPVPSpec.h"

LCrossPVPSpec* LCrossPVPSpec::getSpecById(unsigned id) {
    return findBy(&LCrossPVPSpec::id, id);
}
