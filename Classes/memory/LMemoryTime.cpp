#include "Classes/memory/LMemory.h"

#include "Classes/memory/MemoryHooks.h"
#include "engine/base/Clock.h"
#include "mlib/c++/MLogger.h"
#include "mlib/c++/mlib_utils.h"

// The server's calendar is plain arithmetic on its UTC offset, so the device's daylight saving cannot disturb it.

namespace {

/// A slower exchange says too little about when the server stamped its reply.
constexpr long MAX_TRANSIT_SECONDS = 5;

}  // namespace

long LMemory::serverTime() const {
    return engine::clock::now() + clockOffset;
}

void LMemory::updateServerTime(long st, long sentAt, unsigned elapse) {
    if (st <= 0) {
        mlib::logWarning("update server time WARNING invalid server time " + std::to_string(st));
        return;
    }
    const long now = engine::clock::now();
    const long transit = now - sentAt - elapse;
    if (transit >= 0 && transit <= MAX_TRANSIT_SECONDS) clockOffset = st + transit / 2 - now;

    if (!updateStartAndEndServerTimeOfDay()) return;
    dispatchEvent(EVENT_DATE_CHANGED);
    if (userId() != 0)
        requests::reloadAfterDateChange([this] { dispatchEvent(EVENT_DATA_RELOADED_AFTER_DATE_CHANGED); });
}

bool LMemory::updateStartAndEndServerTimeOfDay() {
    const auto [start, end] = getStartAndEndServerTimeOfDay(serverTime());
    const bool isAnotherDay = serverDayStart != 0 && serverDayStart != start;
    serverDayStart = start;
    serverDayEnd = end;
    return isAnotherDay;
}

long LMemory::serverRemainTimeOfDay() const {
    // The stored bounds are left alone: the next reply must still find that the day has changed.
    const long now = serverTime();
    const bool isStoredDay = serverDayEnd != 0 && serverDayEnd >= now;
    return (isStoredDay ? serverDayEnd : getStartAndEndServerTimeOfDay(now).second) - now;
}

long LMemory::getTimeZoneOffsetBetweenServerAndClient() const {
    return long{timeZoneOffset()} - mlib::get_local_timezone_offset();
}

long LMemory::serverTimeFixedWithTimeZoneOffset() const {
    return serverTime() + getTimeZoneOffsetBetweenServerAndClient();
}

std::tm LMemory::serverTimeStruct() const {
    const std::time_t wallClock = serverTime() + timeZoneOffset();
    std::tm calendar{};
    gmtime_r(&wallClock, &calendar);
    return calendar;
}

std::pair<long, long> LMemory::getStartAndEndServerTimeOfDay(long time) const {
    if (time < 1) time = serverTime();
    const long remainder = (time + timeZoneOffset()) % SECONDS_PER_DAY;
    const long start = time - (remainder < 0 ? remainder + SECONDS_PER_DAY : remainder);
    return {start, start + SECONDS_PER_DAY};
}

long LMemory::getServerTimeStamp(std::tm* wallClock) const {
    return timegm(wallClock) - timeZoneOffset();
}
