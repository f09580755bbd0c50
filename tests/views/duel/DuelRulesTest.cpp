#include <gtest/gtest.h>

#include "Classes/module/LReward.h"
#include "Classes/views/duel/DuelRules.h"

namespace {

TEST(DuelRules, TheFreeDuelsComeFirstAndThePaidOnesFollowTheirPrices) {
    // Three free duels and seven paid ones, of which the list prices only four.
    const struct {
        int played;
        unsigned price;
        bool isEarlierDay;
    } cases[] = {
        {3, 10, false}, {4, 20, false}, {6, 40, false}, {9, 40, false},  // the list's last price serves for the rest
        {0, 40, false},  // the page shows no price before the free duels are used
        {8, 10, true},   // yesterday's counters: the day starts again at the first price
    };
    for (const auto& [played, price, isEarlierDay] : cases)
        EXPECT_EQ(duel::costOfNextDuel(played, 3, "10,20,30,40", isEarlierDay), price) << played;
    EXPECT_EQ(duel::costOfNextDuel(5, 3, "", false), 0u);
    EXPECT_EQ(duel::costOfNextDuel(3, 3, "ten", false), 0u);
}

TEST(DuelRules, TheAllowanceCountsDownToNone) {
    EXPECT_EQ(duel::allowanceOf(0, 3, 7).left, 10);
    EXPECT_EQ(duel::allowanceOf(0, 3, 7).total, 10);
    EXPECT_EQ(duel::allowanceOf(10, 3, 7).left, 0);
}

TEST(DuelRules, OnlyThePositionsOfTheSevenChestsCount) {
    for (const int position : {1, 4, 7}) EXPECT_TRUE(duel::isChest(position));
    for (const int position : {0, 8, -1, 66}) EXPECT_FALSE(duel::isChest(position));
}

TEST(DuelRules, AChestThatTheServerChoseNamesACurrencysSumOrTheCountOfRewards) {
    Ref<LReward> cash = LReward::create(LReward::Cash, 50, nullptr);
    Ref<LReward> prop = LReward::create(LReward::Prop, 106, nullptr);
    prop->amount(2);
    EXPECT_EQ(duel::shownNumberOf(cash, 1), 50u);
    EXPECT_EQ(duel::shownNumberOf(prop, 2), 2u);
    EXPECT_EQ(duel::shownNumberOf(nullptr, 0), 0u);
}

TEST(DuelRules, ACountDownIsOverAtZeroOrBelow) {
    EXPECT_EQ(duel::secondsLeft(100, 20, 101), 19);
    EXPECT_EQ(duel::secondsLeft(100, 20, 120), 0);
    EXPECT_LT(duel::secondsLeft(100, 20, 125), 0);
}

}  // namespace
