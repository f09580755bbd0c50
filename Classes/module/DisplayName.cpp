/*
 * Chooses between a nickname and a translated default, and flattens line breaks one for one, so
 * "\r\n" becomes two blanks.
 */
#include "Classes/module/DisplayName.h"

#include <algorithm>

#include "mlib/c++/MLocalizationManager.h"

std::string inlineName(std::string name) {
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return name;
}

std::string displayName(const std::string& nickname, unsigned randomId) {
    return nickname.empty() ? mlib::tr("zu") + std::to_string(randomId) : nickname;
}
