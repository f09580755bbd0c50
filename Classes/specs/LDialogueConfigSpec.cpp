/*
 * Finds a conversation line by its id, null when there is none.
 */
#include "Classes/specs/LDialogueConfigSpec.h"

LDialogueConfigSpec* LDialogueConfigSpec::getDialogById(unsigned id) {
    return findBy(&LDialogueConfigSpec::dialogue_id, id);
}
