#pragma once

#include <cstddef>
#include <string>

class LReward;

/// The cards duel's rules as the client shows them; the server decides them.
namespace duel {

/// Duels left today out of the day's allowance of free and paid ones.
struct Allowance {
    int left = 0;
    int total = 0;
};
Allowance allowanceOf(int played, int freeDuels, int paidDuels);

/// The cash that the next paid duel costs: the price of the list at the number of paid duels played, its last price
/// for the rest, and the first one while the day's counters still belong to an earlier day. 0 without a price.
unsigned costOfNextDuel(int played, int freeDuels, const std::string& prices, bool isEarlierDay);

/// The seconds left of a count-down that started at `start` and lasts `length`; 0 or less once it is over.
long secondsLeft(long start, unsigned length, long now);

/// The number named with a chest that the server chose: a currency's sum, else how many rewards came.
unsigned shownNumberOf(const LReward* first, std::size_t rewardCount);

/// The chests are numbered from 1.
inline constexpr unsigned CHESTS = 7;
inline bool isChest(int position) {
    return position >= 1 && position <= static_cast<int>(CHESTS);
}

}  // namespace duel
