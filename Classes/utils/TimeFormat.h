#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace lutils {

/// "1:02:05" or "01:05"; empty for 0.
std::string format_count_down(unsigned seconds);
/// "01:02:05" or "01:02"; empty for 0.
std::string format_count_down_1(unsigned seconds, bool hoursAndMinutesOnly);
/// "00:00:00", also for 0.
std::string get_full_count_down(unsigned seconds);
/// "01:05.25"; the fraction is cut, not rounded.
std::string format_count_down_float(double seconds, unsigned decimals);
/// One rounded number and its translated unit, such as two hours.
std::string get_simple_count_down(unsigned seconds);

// A moment is shown in the device's zone.
/// "09:05:00, Mar 07, 2015"
std::string get_date_string(std::time_t moment);
std::string get_date_string(const std::tm& calendar);
/// "20150307"
std::string get_date_string_by_Ymd(std::time_t moment);
std::string get_date_string_by_Ymd(const std::tm& calendar);
/// "09:05:00"
std::string get_time_string(std::time_t moment);
std::string get_time_string(const std::tm& calendar);

// The same for now, on the server's wall clock.
std::string get_server_date_string();
std::string get_server_date_string_by_Ymd();
std::string get_server_time_string();
/// "2015-3-7  09:05:00", on the server's wall clock.
std::string localTime(unsigned serverTime);

/// Every piece, empty ones included.
std::vector<std::string> split_time(const std::string& text, const std::string& separator);

}  // namespace lutils
