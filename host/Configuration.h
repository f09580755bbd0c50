#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>

namespace host {

/// Supplies the engine's settings: the packaged "Settings.plist", each overridden by CARDBATTLE_<NAME> in the
/// environment.
void loadSettings();

/// The folder for saved data, by the XDG conventions.
std::string defaultDataFolder();

/// Reads "640x1136".
std::optional<engine::Size> parseSize(const std::string& text);

}  // namespace host
