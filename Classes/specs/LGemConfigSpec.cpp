/*
 * Selects gem rows by family, by level, or by both.
 */
#include "Classes/specs/LGemConfigSpec.h"

Array<LGemConfigSpec> LGemConfigSpec::getGemsByFamily(unsigned family) {
    return selectBy(&LGemConfigSpec::gem_family, family);
}

Array<LGemConfigSpec> LGemConfigSpec::getGemsByLevel(unsigned level) {
    return selectBy(&LGemConfigSpec::level, level);
}

// Returns a single row despite its plural name, or null when the pair does not exist.
LGemConfigSpec* LGemConfigSpec::getGemsByFamilyAndLevel(unsigned family, unsigned level) {
    return find([&](auto* gem) { return gem->gem_family() == family && gem->level() == level; });
}
