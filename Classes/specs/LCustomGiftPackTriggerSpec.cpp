/*
 * Finds a gift pack trigger by its id, null when there is none.
 */
#include "Classes/specs/LCustomGiftPackTriggerSpec.h"

LCustomGiftPackTriggerSpec* LCustomGiftPackTriggerSpec::getSpecByID(unsigned id) {
    return findBy(&LCustomGiftPackTriggerSpec::id, id);
}
