#pragma once

#include <string>

#include "mlib/c++/MLocalizationManager.h"

/// The name a player is shown under: the nickname, or for a player without one the default name and the random id.
std::string displayName(const std::string& nickname, unsigned randomId);

/// A name as it stands among other words: a line break in it, which no name should hold, is a blank.
std::string inlineName(std::string name);

/// The same for a record that carries no random id.
inline std::string displayName(const std::string& nickname) {
    return nickname.empty() ? mlib::tr("zu") : nickname;
}
