#include <gtest/gtest.h>

#include "Classes/views/peak/PeakRules.h"

namespace {

std::tm at(int hour, int minute, int second) {
    std::tm time{};
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return time;
}

TEST(PeakRules, TheDailyRewardCountsDownToItsTimeAndOnToTomorrowsAfterIt) {
    const struct {
        std::tm now;
        const char* shown;
    } cases[] = {
        {at(21, 59, 30), "00:30"},   {at(22, 0, 0), "00:00:00"}, {at(22, 0, 1), "23:59:59"},
        {at(20, 59, 30), "1:00:30"}, {at(0, 0, 0), "22:00:00"},
    };
    for (const auto& [now, shown] : cases) EXPECT_EQ(peak::rewardCountDown(peak::secondsToReward(2200, now)), shown);
    EXPECT_EQ(peak::secondsToReward(530, at(5, 0, 0)), 30u * 60);
}

TEST(PeakRules, AttacksLeftAddThoseBoughtToTheLimit) {
    EXPECT_EQ(peak::attacksLeft(5, 2, 3), 4);
    EXPECT_EQ(peak::attacksLeft(5, 0, 0), 5);
}

TEST(PeakRules, TheProtectedBandsNeedThreeThresholds) {
    const auto bands = peak::protectedBands("1,10,50");
    ASSERT_TRUE(bands);
    EXPECT_EQ(bands->top, 1u);
    EXPECT_EQ(bands->second, "2-10");
    EXPECT_EQ(bands->third, "11-50");
    EXPECT_FALSE(peak::protectedBands("10,30"));
    EXPECT_FALSE(peak::protectedBands(""));
}

}  // namespace
