/*
 * Looks up a configuration text by key, falling back to an empty string.
 */
#include "Classes/specs/LConfigSpec.h"

std::string LConfigSpec::getValue(const std::string& key) {
    const auto* row = findBy(&LConfigSpec::key, key);
    return row ? row->value() : std::string();
}
