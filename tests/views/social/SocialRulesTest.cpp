/*
 * Checks the small rules behind the mail and friend screens as plain functions, with no view,
 * fixture or shared state.
 */
#include <gmock/gmock.h>

#include "Classes/module/LMail.h"
#include "Classes/module/LReward.h"
#include "Classes/views/social/LFriendListView.h"
#include "Classes/views/social/LMailCellView.h"
#include "Classes/views/social/LMailDetailView.h"
#include "Classes/views/social/SmallPopups.h"

namespace {

TEST(SocialRules, GiftsLeftNeverWrapWhenTheDayHasPassedTheLimit) {
    // The counts are unsigned, so a bare 10 - 15 would wrap to a huge number; the result stops at
    // 0 instead.
    EXPECT_EQ(social::giftsLeftToday(20, 0), 20u);
    EXPECT_EQ(social::giftsLeftToday(20, 19), 1u);
    EXPECT_EQ(social::giftsLeftToday(20, 20), 0u);
    // A limit lowered after the gifts were taken.
    EXPECT_EQ(social::giftsLeftToday(10, 15), 0u);
}

TEST(SocialRules, ARowShowsTheFirstLineOfAText) {
    EXPECT_EQ(social::firstLine("Тема\nдальше"), "Тема");
    // A break at the very start makes the first line empty; a text without one is returned whole.
    EXPECT_EQ(social::firstLine("\nдальше"), "");
    EXPECT_EQ(social::firstLine("одна строка"), "одна строка");
    EXPECT_EQ(social::firstLine(""), "");
}

TEST(SocialRules, OnlyChallengesAndTheDuelDayAreFoughtBack) {
    for (const unsigned type : {10u, 11u, 12u, 42u}) EXPECT_TRUE(social::canFightBack(type)) << type;
    for (const unsigned type : {1u, 23u, 30u, 41u, 43u}) EXPECT_FALSE(social::canFightBack(type)) << type;
}

TEST(SocialRules, OnlyItemsOpenADetailFromAnAttachment) {
    for (const unsigned type : {1u, 2u, 3u, 16u, 19u}) EXPECT_TRUE(social::hasRewardDetail(type)) << type;
    for (const unsigned type : {11u, 12u, 13u, 15u, 24u}) EXPECT_FALSE(social::hasRewardDetail(type)) << type;
}

TEST(SocialRules, ATeamAtItsLeadershipLimitMayFight) {
    const unsigned cap = 60;
    EXPECT_TRUE(social::isWithinLeadership(60, &cap));
    EXPECT_FALSE(social::isWithinLeadership(61, &cap));
    // With no limit to compare against the answer is no, even for a team that costs 0.
    EXPECT_FALSE(social::isWithinLeadership(0, nullptr));
}

}  // namespace
