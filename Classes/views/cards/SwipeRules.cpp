/*
 * Turns a swipe's progress into the page to draw and its opacity, and a release into the offset to
 * settle at.
 */
#include "Classes/views/cards/SwipeRules.h"

#include <algorithm>
#include <cmath>

namespace cards {
namespace {
constexpr double HALF_WAY = 0.5;
constexpr float FLICK_SPEED = 1;
constexpr float FLICK_DISTANCE = 250;
}  // namespace

SwipeLook swipeLook(float progress) {
    const double way = std::min(1.0, std::abs(static_cast<double>(progress)));
    const int step = way <= HALF_WAY ? 0 : progress > 0 ? 1 : -1;
    // A progress of 0.25 gives step 0 at opacity 127, 0.5 gives opacity 0, and -0.75 gives step -1
    // at 127.
    return {step, static_cast<uint8_t>(std::abs(way - HALF_WAY) * 255 / HALF_WAY)};
}

float settledProgress(float shownOffset, float velocity, float distance) {
    const bool isFlick = std::abs(velocity) > FLICK_SPEED && std::abs(distance) > FLICK_DISTANCE;
    return isFlick ? std::clamp(shownOffset + (velocity > 0 ? 1 : -1), -1.f, 1.f) : shownOffset;
}

}  // namespace cards
