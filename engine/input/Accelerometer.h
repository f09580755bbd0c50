#pragma once

#include <functional>

namespace engine {

/// The pull on the phone along its axes, in units of gravity.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// Passes the host's tilt readings to one listener.
namespace accelerometer {

/// An empty function stops the readings.
void setListener(std::function<void(const Acceleration&)> listener);
void report(const Acceleration& reading);

}  // namespace accelerometer
}  // namespace engine
