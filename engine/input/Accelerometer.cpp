#include "engine/input/Accelerometer.h"

namespace engine::accelerometer {

namespace {
std::function<void(const Acceleration&)> currentListener;
}

void setListener(std::function<void(const Acceleration&)> listener) {
    currentListener = std::move(listener);
}

void report(const Acceleration& reading) {
    // A copy, so that the listener may replace itself.
    if (const auto listener = currentListener) listener(reading);
}

}  // namespace engine::accelerometer
