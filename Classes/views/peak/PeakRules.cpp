/*
 * Works out the peak arena's countdown, hidden teams, team places and match results as plain
 * functions of their arguments, with no state kept between calls. The two functions that read the
 * protection thresholds share the same splitting and number parsing, and both treat fewer than
 * three parts as no protection.
 */
#include "Classes/views/peak/PeakRules.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/utils/TimeFormat.h"

namespace peak {

namespace {

constexpr int DAY = 86400;
constexpr int HOUR = 3600;
constexpr int MINUTE = 60;

// Empty parts are kept, so "1,,3" gives three parts and the position of a threshold never shifts.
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

// Text that does not start with a number counts as 0, and whatever follows the digits is ignored.
unsigned leadingNumber(const std::string& text) {
    return static_cast<unsigned>(std::strtoul(text.c_str(), nullptr, 10));
}

}  // namespace

// For 2200 the target is 79200 seconds into the day: at 21:59:30 this gives 30, while at 22:30:00
// the difference of -1800 wraps to 84600, the next day's reward.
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
    // The subtraction is signed, so more attacks used than allowed gives a negative number.
    return static_cast<int>(dailyLimit + bought) - used;
}

std::optional<ProtectedBands> protectedBands(const std::string& thresholds) {
    const auto parts = split(thresholds, ',');
    if (parts.size() <= 2) return std::nullopt;
    const unsigned top = leadingNumber(parts[0]);
    // "1,5,10" gives 1, "2-5" and "6-10". Upper ends are copied as written, and parts after the
    // third are ignored.
    return ProtectedBands{top, std::to_string(top + 1) + "-" + parts[1],
                          std::to_string(leadingNumber(parts[1]) + 1) + "-" + parts[2]};
}

// With places {7,0,9,0,0,0}, chosen {9,4,5} and free place 1, card 7 leaves, 9 stays, 4 takes
// place 0 and 5 skips place 1 for place 3, giving {4,0,9,5,0,0}.
std::vector<unsigned> placeChosen(std::vector<unsigned> slots, const std::vector<unsigned>& chosen, unsigned freeSlot) {
    const auto isChosen = [&](unsigned recordId) {
        return std::find(chosen.begin(), chosen.end(), recordId) != chosen.end();
    };
    for (unsigned& recordId : slots)
        if (recordId != 0 && !isChosen(recordId)) recordId = 0;
    for (const unsigned recordId : chosen) {
        if (std::find(slots.begin(), slots.end(), recordId) != slots.end()) continue;
        for (unsigned slot = 0; slot < slots.size(); ++slot) {
            if (slots[slot] == 0 && slot != freeSlot) {
                slots[slot] = recordId;
                break;
            }
        }
    }
    return slots;
}

// With "1,5,10", rank 1 gives 1, rank 5 gives 2, rank 10 gives 3 and rank 11 gives 0.
unsigned fogLevel(const std::string& thresholds, unsigned rank) {
    const auto parts = split(thresholds, ',');
    if (parts.size() <= 2) return 0;
    const unsigned a = leadingNumber(parts[0]), b = leadingNumber(parts[1]), c = leadingNumber(parts[2]);
    if (rank == a) return 1;
    if (a < rank && rank <= b) return 2;
    if (b < rank && rank <= c) return 3;
    return 0;
}

std::string matchScore(const std::vector<bool>& rounds) {
    const auto won = std::count(rounds.begin(), rounds.end(), true);
    return std::to_string(won) + ":" + std::to_string(static_cast<long>(rounds.size()) - won);
}

bool wonMatch(const std::vector<bool>& rounds) {
    const auto won = std::count(rounds.begin(), rounds.end(), true);
    // Doubling avoids a rounded half: 2 of 3 wins as 4 > 3, but 1 of 2 does not, nor does an empty
    // match.
    return won * 2 > static_cast<long>(rounds.size());
}

}  // namespace peak
