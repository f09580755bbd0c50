#pragma once

#include <optional>
#include <string>

/// The protect event's rules as the client shows them; the server decides them.
namespace protect {

/// The position of the day's next raid in the per-raid lists: their length less the raids left.
int raidIndex(const std::string& coolDowns, unsigned raidsLeft);

/// The entry of a ","-separated list; none when it is empty, the list too short or the position negative.
std::optional<std::string> entryAt(const std::string& list, int position);

/// A gift as "TYPE,VALUE"; none without both.
struct Gift {
    unsigned type = 0;
    unsigned value = 0;
    /// The value as it was written.
    std::string valueText;
};
std::optional<Gift> parseGift(const std::string& text);

/// Whether a currency's gift shows its amount, and under which name.
bool isCurrencyGift(unsigned type);
/// The source text of a currency's name; empty for other types.
std::string currencyName(unsigned type);

/// Whether `serverTime` is the second before the last second of the server's day, in the server's zone (seconds east
/// of UTC): the page asks for the new day's state just after midnight.
bool isJustBeforeMidnight(long serverTime, int serverZone);

}  // namespace protect
