/*
 * Works out from the weekly schedule whether a world boss fight is running and, if not, how long
 * it is until the next one. windowsOfDay turns the rows of one server day into absolute times that
 * can be compared with serverTime. isStartWorldBoss looks for a running fight first, then for a
 * later start today, and only then at tomorrow.
 */
#include "Classes/specs/LWorldBossTimeSpec.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserWorldBossStatus.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/SpecHelpers.h"

#include <optional>

namespace {

using Status = LWorldBossTimeSpec::Status;

constexpr std::time_t MINUTE = 60;
constexpr std::time_t HOUR = 60 * MINUTE;
constexpr std::time_t DAY = 24 * HOUR;

struct Window {
    std::time_t start;
    std::time_t end;
    unsigned bossId;
};

/// Seconds since midnight of "HHMM"; a part that the text lacks counts as 0.
std::time_t timeOfDay(const std::string& text) {
    // "1930" gives 19 * 3600 + 30 * 60 = 70200. The size check keeps substr from throwing on a
    // text that is too short.
    const auto twoDigits = [&](size_t at) { return at < text.size() ? specs::toInt(text.substr(at, 2)) : 0; };
    return twoDigits(0) * HOUR + twoDigits(2) * MINUTE;
}

/// The windows of the server's calendar day around `instant`, in row order. The server's zone is a fixed offset,
/// so the device's zone and its daylight saving play no part.
std::vector<Window> windowsOfDay(std::time_t instant) {
    const std::time_t wallClock = instant + LMemory::SharedInstance()->timeZoneOffset();
    std::tm date{};
    gmtime_r(&wallClock, &date);
    // tm_wday counts Sunday as 0, the table as 7.
    const unsigned weekday = date.tm_wday == 0 ? 7 : date.tm_wday;
    // Taken from the instant, not from the shifted wall clock, so the result is a real point in
    // time. At 10:15:30 server time it lies 36930 seconds back.
    const std::time_t midnight = instant - date.tm_hour * HOUR - date.tm_min * MINUTE - date.tm_sec;

    std::vector<Window> windows;
    for (auto* row : LWorldBossTimeSpec::getRecords()) {
        if (row->day() != weekday) continue;
        windows.push_back(
            {midnight + timeOfDay(row->start_time()), midnight + timeOfDay(row->end_time()), row->boss_id()});
    }
    return windows;
}

// The configured life is in minutes, the result in seconds.
std::time_t bossLife() {
    return LConfig::sharedInstance()->worldBossLife() * MINUTE;
}

Status countDown(std::time_t now, const Window& next) {
    return {.seconds = static_cast<int>(next.start - now), .bossId = next.bossId};
}

/// A player who has met a boss may go on fighting it for as long as it lives.
std::optional<Status> runningFight(std::time_t now, const std::vector<Window>& today) {
    LUserWorldBossStatus* status = LMemory::SharedInstance()->worldBossStatus();
    // Without a status, or with a battleAbility of 0, the fight stops at the scheduled end.
    const std::time_t overtime = status && status->battleAbility() != 0 ? bossLife() : 0;
    for (const Window& window : today) {
        const std::time_t end = window.end + overtime;
        // The end is exclusive, so a running fight has at least one second left.
        if (window.start <= now && now < end)
            return Status{.running = true, .seconds = static_cast<int>(end - now), .bossId = window.bossId};
    }
    return std::nullopt;
}

std::optional<Window> earliestAfter(std::time_t now, const std::vector<Window>& windows) {
    std::optional<Window> earliest;
    for (const Window& window : windows) {
        if (window.start > now && (!earliest || window.start < earliest->start)) earliest = window;
    }
    return earliest;
}

}  // namespace

Status LWorldBossTimeSpec::isStartWorldBoss() {
    const std::time_t now = LMemory::SharedInstance()->serverTime();
    const std::vector<Window> today = windowsOfDay(now);
    if (const auto running = runningFight(now, today)) return *running;
    for (const Window& window : today) {
        if (window.start > now) return countDown(now, window);
    }
    // The day is shifted but the countdown still runs from now: at 23:00, a start at 12:00
    // tomorrow is 46800 seconds away.
    const auto next = earliestAfter(now, windowsOfDay(now + DAY));
    if (!next) return {};
    Status status = countDown(now, *next);
    // All of today's windows have started by this point. The empty test must come first, since
    // back() needs an element.
    status.extended = !today.empty() && now < today.back().end + bossLife();
    return status;
}

int LWorldBossTimeSpec::timeLeftForWorldBossStart() {
    const Status status = isStartWorldBoss();
    // While a fight runs, seconds holds its remaining time, not a wait.
    return status.running ? 0 : status.seconds;
}

std::pair<std::time_t, std::time_t> LWorldBossTimeSpec::getNextBossTime() {
    const std::time_t now = LMemory::SharedInstance()->serverTime();
    for (const Window& window : windowsOfDay(now)) {
        if (window.start < now) return {window.start, window.end};
    }
    return {0, 0};
}
