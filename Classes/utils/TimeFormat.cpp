/*
 * Turns numbers of seconds and moments into display text. Countdowns are plain divisions by the
 * unit constants, while the calendar texts go through strftime, whose %X and %b follow the C
 * locale. The server variants only swap in the server's clock and reuse the overloads for a
 * moment.
 */
#include "Classes/utils/TimeFormat.h"

#include <algorithm>
#include <cmath>

#include "Classes/memory/LMemory.h"
#include "Classes/module/CardRules.h"
#include "engine/base/Clock.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"

namespace lutils {
namespace {

constexpr unsigned MINUTE = 60;
constexpr unsigned HOUR = 60 * MINUTE;
constexpr unsigned DAY = 24 * HOUR;

std::string minutesAndSeconds(unsigned seconds) {
    // Whole hours are dropped, so a caller that needs them puts them in front: 3725 gives "02:05".
    return engine::format("%02u:%02u", seconds % HOUR / MINUTE, seconds % MINUTE);
}

/// The point and at most `decimals` digits. A whole number of seconds always gets two.
std::string fractionText(double fraction, unsigned decimals) {
    constexpr double NEGLIGIBLE = 0x1p-23;
    // A negative fraction ends here too, so the digits below never carry a minus sign.
    if (fraction < NEGLIGIBLE) return ".00";
    // Six digits hide the binary error that would otherwise show 0.29 as .28.
    std::string digits = engine::format("%06ld", std::min(std::lround(fraction * 1e6), 999999L));
    // Trailing zeros go and one comes back, with two digits at least: 0.5 leaves "50", 0.25 leaves
    // "250". If all six digits are zero, npos + 1 wraps to 0, the text empties and is refilled to
    // "00".
    digits.erase(digits.find_last_not_of('0') + 1);
    digits.resize(std::max<std::size_t>(digits.size() + 1, 2), '0');
    return "." + digits.substr(0, decimals);
}

std::string roundedTo(unsigned unit, unsigned seconds, const char* singular, const char* plural) {
    // Rounds half up in whole numbers: with MINUTE, 89 seconds give 1 and 90 give 2.
    const unsigned count = seconds / unit + (seconds % unit * 2 >= unit ? 1 : 0);
    return std::to_string(count) + " " + mlib::tr(count >= 2 ? plural : singular);
}

std::string formatCalendar(const char* format, const std::tm& calendar) {
    char text[80];
    // strftime returns 0 when the text does not fit the buffer, which makes an empty string.
    return {text, std::strftime(text, sizeof text, format, &calendar)};
}

std::time_t serverWallClock() {
    return LMemory::SharedInstance()->serverTimeFixedWithTimeZoneOffset();
}

}  // namespace

std::string format_count_down(unsigned seconds) {
    if (seconds == 0) return "";
    return (seconds >= HOUR ? std::to_string(seconds / HOUR) + ":" : "") + minutesAndSeconds(seconds);
}

std::string format_count_down_1(unsigned seconds, bool hoursAndMinutesOnly) {
    if (seconds == 0) return "";
    // Hours do not wrap at a day, and left-over seconds are cut off: 90059 gives "25:00".
    if (hoursAndMinutesOnly) return engine::format("%02u:%02u", seconds / HOUR, seconds % HOUR / MINUTE);
    return get_full_count_down(seconds);
}

std::string get_full_count_down(unsigned seconds) {
    return engine::format("%02u:", seconds / HOUR) + minutesAndSeconds(seconds);
}

std::string format_count_down_float(double seconds, unsigned decimals) {
    const auto whole = saturated<unsigned>(seconds);
    // Below one second the first part is empty, so 0.5 with two decimals shows as ".50".
    return format_count_down(whole) + fractionText(seconds - whole, decimals);
}

std::string get_simple_count_down(unsigned seconds) {
    if (seconds < MINUTE) return roundedTo(1, seconds, "秒", "秒(复数)");
    // The unit is chosen before rounding, so 3599 seconds show as 60 minutes, not as 1 hour.
    if (seconds < HOUR) return roundedTo(MINUTE, seconds, "分", "分(复数)");
    if (seconds < DAY) return roundedTo(HOUR, seconds, "小时", "小时(复数)");
    return roundedTo(DAY, seconds, "天", "天(复数)");
}

std::string get_date_string(std::time_t moment) {
    return get_date_string(engine::clock::localTime(moment));
}

std::string get_date_string(const std::tm& calendar) {
    return formatCalendar("%X, %b %0d, %EY", calendar);
}

std::string get_date_string_by_Ymd(std::time_t moment) {
    return get_date_string_by_Ymd(engine::clock::localTime(moment));
}

std::string get_date_string_by_Ymd(const std::tm& calendar) {
    return formatCalendar("%Y%m%d", calendar);
}

std::string get_time_string(std::time_t moment) {
    return get_time_string(engine::clock::localTime(moment));
}

std::string get_time_string(const std::tm& calendar) {
    return formatCalendar("%X", calendar);
}

std::string get_server_date_string() {
    return get_date_string(serverWallClock());
}

std::string get_server_date_string_by_Ymd() {
    return get_date_string_by_Ymd(serverWallClock());
}

std::string get_server_time_string() {
    return get_time_string(serverWallClock());
}

std::string localTime(unsigned serverTime) {
    // Widened first, so that adding the offset is not done in unsigned arithmetic. The sum already
    // holds the zone, hence gmtime_r; localtime_r would add the device's zone on top.
    const std::time_t shifted = std::time_t{serverTime} + LMemory::SharedInstance()->timeZoneOffset();
    std::tm at{};
    gmtime_r(&shifted, &at);
    return engine::format("%04d-%d-%d  %02d:%02d:%02d", at.tm_year + 1900, at.tm_mon + 1, at.tm_mday, at.tm_hour,
                          at.tm_min, at.tm_sec);
}

std::vector<std::string> split_time(const std::string& text, const std::string& separator) {
    return mlib::split_string(text, separator);
}

}  // namespace lutils
