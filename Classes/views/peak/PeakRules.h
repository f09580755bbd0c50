#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

// What the peak arena's screens work out, apart from how they draw it.
namespace peak {

inline constexpr unsigned TEAM_COUNT = 3;
/// A team has six places, one of which stays free.
inline constexpr unsigned TEAM_CARDS = 5;

/// Seconds from the server's wall clock to the next daily reward, `rewardTime` being hours × 100 + minutes; 0 at the
/// very moment.
unsigned secondsToReward(unsigned rewardTime, const std::tm& now);

/// The count-down of the daily reward: hours only when there are any, and "00:00:00" at the moment itself.
std::string rewardCountDown(unsigned secondsLeft);

/// Attacks left today: the daily limit and those bought, less those used.
int attacksLeft(unsigned dailyLimit, unsigned bought, int used);

/// Who hides which teams, from the protection thresholds "A,B,C": rank A and above hide all three, the band
/// "A+1-B" the second and third, the band "B+1-C" the third.
struct ProtectedBands {
    unsigned top;
    std::string second, third;
};
/// None with fewer than three thresholds.
std::optional<ProtectedBands> protectedBands(const std::string& thresholds);

/// A team's places after the picker: those no longer chosen leave, and the newly chosen take the first empty places
/// in the order chosen, never the free place. Who stays keeps his place; a card for whom no place is left stays out.
std::vector<unsigned> placeChosen(std::vector<unsigned> slots, const std::vector<unsigned>& chosen, unsigned freeSlot);

/// How much of a top player's teams the details hide, from the thresholds "A,B,C" and his rank: 1 all three, 2 the
/// second and third, 3 the third, 0 none. Only rank A itself hides all three.
unsigned fogLevel(const std::string& thresholds, unsigned rank);
/// Whether team `number` (from 1) is hidden at that level.
inline bool isFogged(unsigned level, unsigned number) {
    return level > 0 && number >= level;
}

/// The score of a match, "won:lost", from whether each round was won.
std::string matchScore(const std::vector<bool>& rounds);
/// More rounds won than lost.
bool wonMatch(const std::vector<bool>& rounds);

}  // namespace peak
