/*
 * Stateless helpers that read the event's comma-separated lists and the server's clock. Missing or
 * empty entries come back as an empty optional.
 */
#include "Classes/views/protect/ProtectRules.h"

#include "mlib/c++/mlib_utils.h"

namespace protect {

// "0,60,120" with 2 raids left gives 3 - 2 = 1, the second entry. More raids left than entries
// gives a negative index, which entryAt rejects.
int raidIndex(const std::string& coolDowns, unsigned raidsLeft) {
    return static_cast<int>(mlib::split_string(coolDowns, ",").size()) - static_cast<int>(raidsLeft);
}

std::optional<std::string> entryAt(const std::string& list, int position) {
    const auto entries = mlib::split_string(list, ",");
    if (position < 0 || position >= static_cast<int>(entries.size()) || entries[position].empty()) return std::nullopt;
    return entries[position];
}

std::optional<Gift> parseGift(const std::string& text) {
    const auto fields = mlib::split_string(text, ",");
    if (fields.size() < 2 || fields[0].empty() || fields[1].empty()) return std::nullopt;
    return Gift{mlib::value_from_string<unsigned>(fields[0]), mlib::value_from_string<unsigned>(fields[1]), fields[1]};
}

std::string currencyName(unsigned type) {
    switch (type) {
        case 11: return "金币";
        case 12: return "银币";
        case 14: return "勋章";
        case 15: return "体力";
        case 18: return "能量";
        case 20: return "试练勋章";
        case 22: return "月之币";
        case 23: return "巅峰勋章";
        case 24: return "声望";
        default: return "";
    }
}

bool isCurrencyGift(unsigned type) {
    // Follows the name table, so a type added to currencyName counts here too.
    return !currencyName(type).empty();
}

bool isJustBeforeMidnight(long serverTime, int serverZone) {
    constexpr long DAY = 24 * 60 * 60;
    // The server's wall clock, whatever the phone's own zone is.
    const long wallClock = serverTime + serverZone;
    // Division truncates towards zero, so negative times are shifted first: -1 gives -86400 /
    // 86400 = -1, the day before.
    const long dayStart = (wallClock >= 0 ? wallClock : wallClock - DAY + 1) / DAY * DAY;
    const long lastSecond = dayStart + DAY - 1 - serverZone;
    // With a zone of 3600, lastSecond is 86399 - 3600 = 82799, so only 82798 matches on that day.
    return lastSecond == serverTime + 1;
}

}  // namespace protect
