#pragma once

#include <cstdint>
#include <ctime>
#include <string>

/// The one source of time. It follows the machine's clocks until the host freezes it, and then moves only when told to.
namespace engine::clock {

/// Seconds since 1970.
std::time_t now();
std::int64_t nowMillis();
/// Milliseconds from an arbitrary start; unlike `now` they never jump.
std::int64_t ticks();

/// A moment on the device's calendar, and the way back.
std::tm localTime(std::time_t moment = now());
std::time_t fromLocalTime(std::tm calendar);
/// Seconds east of Greenwich.
int utcOffset(std::time_t moment = now());

/// Stops following the machine and sets the wall clock. May be called again to set it anew.
void freeze(std::time_t moment);
/// Lets time pass on a frozen clock.
void advance(double seconds);
/// Follows the machine again.
void unfreeze();
bool isFrozen();

/// A POSIX zone such as "MSK-3" or "UTC0".
void setTimeZone(const std::string& zone);

}  // namespace engine::clock
