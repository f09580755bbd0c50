#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

namespace server {

/// Seconds since 1970.
using Time = std::int64_t;

inline constexpr Time MINUTE = 60;
inline constexpr Time HOUR = 60 * MINUTE;
inline constexpr Time DAY = 24 * HOUR;
inline constexpr Time WEEK = 7 * DAY;

/// The server lives on UTC.
inline constexpr int TIME_ZONE = 0;

Time now();
/// Days since 1970: the stamp of daily records.
int today();
Time startOfDay(Time time = now());
/// Monday's midnight.
Time startOfWeek(Time time = now());
std::tm calendar(Time time = now());

/// Stops the clock at that time. Without a time it runs again.
void stopClock(std::optional<Time> time);

}  // namespace server
