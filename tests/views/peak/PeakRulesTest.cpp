/*
 * Checks the rules of the peak arena with plain values: the reward's countdown, attacks left,
 * hidden teams, the picker's placing and match scores. Thresholds come as text separated by
 * commas, and the cases include texts that are too short, empty or not numeric.
 */
#include <gtest/gtest.h>

#include "Classes/views/peak/PeakRules.h"

namespace {

// Sets the time of day only; the date fields stay zero.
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
    // The reward time is written as hours and minutes in one number, 2200 for 22:00. The very
    // second still counts as zero, and one second later the wait is a day less one second. Under
    // an hour the hours are left out.
    for (const auto& [now, shown] : cases) EXPECT_EQ(peak::rewardCountDown(peak::secondsToReward(2200, now)), shown);
    EXPECT_EQ(peak::secondsToReward(530, at(5, 0, 0)), 30u * 60);
}

TEST(PeakRules, AttacksLeftAddThoseBoughtToTheLimit) {
    // The limit of 5 and 2 bought make 7, less 3 used.
    EXPECT_EQ(peak::attacksLeft(5, 2, 3), 4);
    EXPECT_EQ(peak::attacksLeft(5, 0, 0), 5);
}

TEST(PeakRules, TheProtectedBandsNeedThreeThresholds) {
    const auto bands = peak::protectedBands("1,10,50");
    ASSERT_TRUE(bands);
    // Each band begins one after the threshold before it, hence 2-10 and 11-50.
    EXPECT_EQ(bands->top, 1u);
    EXPECT_EQ(bands->second, "2-10");
    EXPECT_EQ(bands->third, "11-50");
    EXPECT_FALSE(peak::protectedBands("10,30"));
    EXPECT_FALSE(peak::protectedBands(""));
}

TEST(PeakRules, OnlyTheTopRankHidesAllThreeTeamsAndTheBandsBelowHideFewer) {
    // The first level needs a rank equal to the first threshold, so with "3,10,50" ranks 1 and 2
    // hide nothing. Without three thresholds the level is 0. The "x" reads as 0 and so matches
    // rank 0.
    const struct {
        const char* thresholds;
        unsigned rank;
        unsigned level;
    } cases[] = {
        {"1,10,50", 1, 1},  {"1,10,50", 2, 2},  {"1,10,50", 10, 2}, {"1,10,50", 11, 3},
        {"1,10,50", 50, 3}, {"1,10,50", 51, 0}, {"3,10,50", 1, 0},  {"3,10,50", 2, 0},
        {"3,10,50", 3, 1},  {"10,30", 1, 0},    {"", 5, 0},         {"x,10,50", 0, 1},
    };
    for (const auto& [thresholds, rank, level] : cases)
        EXPECT_EQ(peak::fogLevel(thresholds, rank), level) << thresholds << " at " << rank;
    // Level 2 hides the second and third team but not the first.
    EXPECT_TRUE(peak::isFogged(2, 2) && peak::isFogged(2, 3));
    EXPECT_FALSE(peak::isFogged(2, 1) || peak::isFogged(0, 3));
}

TEST(PeakRules, ThePickerEmptiesThoseLeftOutAndFillsTheFirstPlacesButTheFreeOne) {
    // 11 and 13 stay where they are; 12 leaves; 21 and 22 take the first empty places, passing the free one.
    EXPECT_EQ(peak::placeChosen({0, 11, 12, 0, 13, 0}, {22, 13, 11, 21}, 0),
              (std::vector<unsigned>{0, 11, 22, 21, 13, 0}));
    // With no place left the last one chosen stays out.
    EXPECT_EQ(peak::placeChosen({1, 2, 3, 4, 0, 0}, {1, 2, 3, 4, 5, 6}, 5), (std::vector<unsigned>{1, 2, 3, 4, 5, 0}));
    // The only card chosen already has its place, so nothing moves.
    EXPECT_EQ(peak::placeChosen({1, 0, 0, 0, 0, 0}, {1}, 5), (std::vector<unsigned>{1, 0, 0, 0, 0, 0}));
}

TEST(PeakRules, AMatchCountsEveryRoundAndIsWonByMoreRoundsWonThanLost) {
    EXPECT_EQ(peak::matchScore({true, false, true}), "2:1");
    EXPECT_EQ(peak::matchScore({false, false}), "0:2");
    EXPECT_EQ(peak::matchScore({}), "0:0");
    EXPECT_TRUE(peak::wonMatch({true, true}));
    EXPECT_TRUE(peak::wonMatch({false, true, true}));
    // A draw is not a win, and neither is a match without rounds.
    EXPECT_FALSE(peak::wonMatch({true, false}));
    EXPECT_FALSE(peak::wonMatch({}));
}

}  // namespace
