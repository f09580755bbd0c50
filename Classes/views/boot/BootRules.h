#pragma once

#include <string>

/// The arithmetic and the checks of the boot scene.
namespace boot {

/// The overall bar after one tick, for work that is `fraction` through the stage from `begin` to `end`.
/// It climbs in steps that the eye can follow, but falls at once.
float nextOverallPercent(float current, unsigned begin, unsigned end, float fraction);
/// The detail bar after one tick. It shows full once before it drops back for the next file.
float nextDetailPercent(float current, float fraction);

/// An empty minimum admits every version.
bool isTooOld(const std::string& appVersion, const std::string& minVersion);
/// Whether the text can name a folder without leading anywhere else.
bool isPlainFolderName(const std::string& text);

}  // namespace boot
