/*
 * Tells the time, real or stopped, and derives days and weeks from it.
 */
#include "devserver/core/Clock.h"

#include <atomic>

namespace server {
namespace {

// Stands for no stopped time, so the clock cannot be stopped at this very second.
constexpr Time RUNNING = -1;
std::atomic<Time> stoppedAt = RUNNING;

}  // namespace

Time now() {
    const Time stopped = stoppedAt;
    return stopped == RUNNING ? std::time(nullptr) : stopped;
}

int today() {
    return static_cast<int>((now() + TIME_ZONE) / DAY);
}

Time startOfDay(Time time) {
    return time - (time + TIME_ZONE) % DAY;
}

Time startOfWeek(Time time) {
    // tm_wday counts from Sunday as 0; the shift makes Monday 0 and Sunday 6 days back.
    return startOfDay(time) - (calendar(time).tm_wday + 6) % 7 * DAY;
}

std::tm calendar(Time time) {
    const std::time_t wallClock = time + TIME_ZONE;
    std::tm fields{};
    gmtime_r(&wallClock, &fields);
    return fields;
}

void stopClock(std::optional<Time> time) {
    stoppedAt = time.value_or(RUNNING);
}

}  // namespace server
