#pragma once

#include <string>

/// The name a player is shown under: the nickname, or for a player without one the default name and the random id.
std::string displayName(const std::string& nickname, unsigned randomId);
