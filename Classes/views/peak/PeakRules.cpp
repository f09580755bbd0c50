#include "Classes/views/peak/PeakRules.h"

#include <cstdlib>

#include "Classes/utils/TimeFormat.h"

namespace peak {

namespace {

constexpr int DAY = 86400;
constexpr int HOUR = 3600;
constexpr int MINUTE = 60;

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

unsigned leadingNumber(const std::string& text) {
    return static_cast<unsigned>(std::strtoul(text.c_str(), nullptr, 10));
}

}  // namespace

unsigned secondsToReward(unsigned rewardTime, const std::tm& now) {
    const int target = static_cast<int>(rewardTime / 100) * HOUR + static_cast<int>(rewardTime % 100) * MINUTE;
    int left = target - (now.tm_hour * HOUR + now.tm_min * MINUTE + now.tm_sec);
    if (left < 0) left += DAY;
    return static_cast<unsigned>(left);
}

std::string rewardCountDown(unsigned secondsLeft) {
    return secondsLeft == 0 ? "00:00:00" : lutils::format_count_down(secondsLeft);
}

int attacksLeft(unsigned dailyLimit, unsigned bought, int used) {
    return static_cast<int>(dailyLimit + bought) - used;
}

std::optional<ProtectedBands> protectedBands(const std::string& thresholds) {
    const auto parts = split(thresholds, ',');
    if (parts.size() <= 2) return std::nullopt;
    const unsigned top = leadingNumber(parts[0]);
    return ProtectedBands{top, std::to_string(top + 1) + "-" + parts[1],
                          std::to_string(leadingNumber(parts[1]) + 1) + "-" + parts[2]};
}

}  // namespace peak
