/*
 * Answers every time query from the machine's clocks or, while frozen, from two stored microsecond
 * counts. freeze() sets them and advance() moves both together.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>

namespace engine::clock {
namespace {

std::atomic<bool> frozen{false};
std::atomic<std::int64_t> frozenWallMicros{0};
std::atomic<std::int64_t> frozenTickMicros{0};

template <class Clock>
std::int64_t machineMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

}  // namespace

std::time_t now() {
    return nowMillis() / 1000;
}

std::int64_t nowMillis() {
    return (frozen ? frozenWallMicros.load() : machineMicros<std::chrono::system_clock>()) / 1000;
}

std::int64_t ticks() {
    return (frozen ? frozenTickMicros.load() : machineMicros<std::chrono::steady_clock>()) / 1000;
}

std::tm localTime(std::time_t moment) {
    std::tm calendar{};
    localtime_r(&moment, &calendar);
    return calendar;
}

std::time_t fromLocalTime(std::tm calendar) {
    // -1 lets mktime work out whether daylight saving applies, instead of trusting the caller's
    // field.
    calendar.tm_isdst = -1;
    return std::mktime(&calendar);
}

int utcOffset(std::time_t moment) {
    return static_cast<int>(localTime(moment).tm_gmtoff);
}

void freeze(std::time_t moment) {
    // Ticks are captured only when the clock was running, so a second freeze moves the wall time
    // and leaves them where they were.
    if (!frozen) frozenTickMicros = ticks() * 1000;
    frozenWallMicros = moment * 1'000'000;
    frozen = true;
}

void advance(double seconds) {
    // Microseconds keep the fractions of short frames: 1/60 s adds 16,667, whereas whole
    // milliseconds would lose or gain part of each frame.
    const std::int64_t micros = std::llround(seconds * 1e6);
    frozenWallMicros += micros;
    frozenTickMicros += micros;
}

void unfreeze() {
    frozen = false;
}

bool isFrozen() {
    return frozen;
}

void setTimeZone(const std::string& zone) {
    // Changes the whole process's environment; tzset() then makes the C library read it.
    setenv("TZ", zone.c_str(), 1);
    tzset();
}

}  // namespace engine::clock
