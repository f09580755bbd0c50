#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

// What the peak arena's screens work out, apart from how they draw it.
namespace peak {

inline constexpr unsigned TEAM_COUNT = 3;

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

}  // namespace peak
