/*
 * Pure arithmetic for the duel's pages: callers pass in counts, prices and times, and nothing here
 * keeps state.
 */
#include "Classes/views/duel/DuelRules.h"

#include "Classes/module/LReward.h"
#include "mlib/c++/mlib_utils.h"

namespace duel {

Allowance allowanceOf(int played, int freeDuels, int paidDuels) {
    const int total = freeDuels + paidDuels;
    return {total - played, total};
}

// With 3 free duels and prices "10,20,30", the fifth duel (played 4) takes index 1 and costs 20;
// played 9 gives index 6, clamped to 30.
unsigned costOfNextDuel(int played, int freeDuels, const std::string& prices, bool isEarlierDay) {
    const auto list = mlib::split_string(prices, ",");
    // The clamp below subtracts 1 from the size, so the list must have an entry.
    if (list.empty()) return 0;
    // Before the free duels are used the index wraps far past the list, which the clamp catches.
    std::size_t index = static_cast<unsigned>(played - freeDuels);
    if (index >= list.size()) index = list.size() - 1;
    if (isEarlierDay) index = 0;
    return mlib::value_from_string<unsigned>(list[index]);
}

long secondsLeft(long start, unsigned length, long now) {
    return start + static_cast<long>(length) - now;
}

unsigned shownNumberOf(const LReward* first, std::size_t rewardCount) {
    if (first && (first->type() == LReward::Cash || first->type() == LReward::Coin)) return first->value();
    return static_cast<unsigned>(rewardCount);
}

}  // namespace duel
