/*
 * Selects the banned-word entries stored for one language and, for callers that need only text,
 * extracts their words.
 */
#include "Classes/specs/LShield.h"

Array<LShield> LShield::getRecordsByLanguage(const std::string& language) {
    return selectBy(&LShield::language, language);
}

std::vector<std::string> LShield::getSensitivesByLanguage(const std::string& language) {
    std::vector<std::string> words;
    for (auto* entry : getRecordsByLanguage(language)) words.push_back(entry->sensitives());
    return words;
}
