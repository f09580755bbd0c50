/*
 * Looks up a bond skill by its influence id.
 */
#include "Classes/specs/LInfluenceSpec.h"

LInfluenceSpec* LInfluenceSpec::getSkillById(unsigned id) {
    return findBy(&LInfluenceSpec::influenceId, id);
}
