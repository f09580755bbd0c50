/*
 * Finds the evolving cost by matching both star and form.
 */
#include "Classes/specs/LCardEvolveSpec.h"

LCardEvolveSpec* LCardEvolveSpec::getSpec(unsigned star, unsigned form) {
    return find([&](auto* row) { return row->star() == star && row->form() == form; });
}
