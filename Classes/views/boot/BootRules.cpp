/*
 * Pure calculations and checks without state: two progress bar steps, a version comparison and a
 * folder name test.
 */
#include "Classes/views/boot/BootRules.h"

#include <algorithm>

#include "mlib/c++/MVersionNumber.h"

namespace boot {

// The gain per call is capped at 10, so a stage from 30 to 70 at half way aims for 50 but moves a
// bar at 20 only to 30. end must not be below begin, as the unsigned difference would wrap.
float nextOverallPercent(float current, unsigned begin, unsigned end, float fraction) {
    constexpr float LARGEST_STEP = 10;
    return std::min(static_cast<float>(begin) + fraction * static_cast<float>(end - begin), current + LARGEST_STEP);
}

// A fall from 80 to 5 returns 100 first; the next call, with current at 100, returns 5.
float nextDetailPercent(float current, float fraction) {
    const float percent = fraction * 100;
    return current != 100 && current > percent ? 100 : percent;
}

bool isTooOld(const std::string& appVersion, const std::string& minVersion) {
    return mlib::MVersionNumber(appVersion) < mlib::MVersionNumber(minVersion);
}

// Rejects empty text, the two dot names, both kinds of slash and control characters. The unsigned
// parameter keeps bytes above 127 from counting as negative and so as control characters.
bool isPlainFolderName(const std::string& text) {
    const auto isSpecial = [](unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\'; };
    return !text.empty() && text != "." && text != ".." && std::none_of(text.begin(), text.end(), isSpecial);
}

}  // namespace boot
