/*
 * Checks what stages pay: mop-ups, bought attempts, campaign rewards and the extra drops of a
 * weekend activity. The tests log in themselves, as the alias of the common fixture adds no
 * constructor. Attempts, energy and claimed rewards add up within a test, so the order of its
 * requests matters.
 */
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

using StageRewards = ServerTest;

Value stageOf(int campaign, int stage, int type) {
    return object({{"campaign", campaign}, {"stage", stage}, {"type", type}});
}

TEST_F(StageRewards, AMopupNeedsAnSAndEnergy) {
    logIn("veteran");
    EXPECT_EQ(codeOf("campaign.mopup", stageOf(8, 2, 1)), Code::NotAllowed);
    EXPECT_EQ(codeOf("campaign.mopup", stageOf(8, 4, 1)), Code::NotAllowed);
    // Energy for one mop-up but not for two: the first request passes and the second, with the
    // same stage, fails on what is left.
    withPlayer([](Player& player) { player.profile()["energy"] = 9; });
    EXPECT_EQ(codeOf("campaign.mopup", stageOf(8, 1, 1)), Code::Ok);
    EXPECT_EQ(codeOf("campaign.mopup", stageOf(8, 1, 1)), Code::NotEnoughEnergy);
}

TEST_F(StageRewards, ABoughtAttemptIsOneMoreWithDoubledDrops) {
    logIn("veteran");
    const Value elite = stageOf(101, 1, 2);
    // Answers the amount of the first of the two materials found, or 0 when the mop-up dropped
    // neither.
    const auto materialsFrom = [](const Value& reply) {
        for (const Value& reward : reply["rewards"])
            if (reward["value"] == 4101 || reward["value"] == 4102) return reward["amount"].asInt();
        return 0;
    };
    // These three use up the day's attempts, and their drop is 2 when there is one.
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_THAT(materialsFrom(send("campaign.mopup", elite)), testing::AnyOf(0, 2));

    // The drop is a matter of chance.
    int most = 0;
    for (int attempt = 0; attempt < 6; ++attempt) {
        // The refusal before each purchase shows that the last bought attempt was spent by a
        // single mop-up. A bought attempt drops 4 instead of 2, and the best of six is kept
        // because one alone may drop nothing.
        EXPECT_EQ(codeOf("campaign.mopup", elite), Code::NotAllowed);
        ASSERT_EQ(codeOf("campaign.buy_stage_admission", object({{"c", 101}, {"s", 1}, {"t", 2}})), Code::Ok);
        most = std::max(most, materialsFrom(send("campaign.mopup", elite)));
    }
    EXPECT_EQ(most, 4);
}

TEST_F(StageRewards, EachCampaignRewardIsEarnedFirstAndPaidOnce) {
    logIn("veteran");
    const auto claim = [this](int campaign, int forRankS) {
        return codeOf("user.apply_camp_rewards", object({{"c", campaign}, {"s", forRankS}}));
    };
    EXPECT_EQ(claim(8, 0), Code::NotAllowed);
    EXPECT_EQ(claim(7, 1), Code::NotAllowed);
    EXPECT_EQ(claim(201, 0), Code::NotAllowed);

    const int cash = profile()["cash"].asInt();
    // The first pass earns both rewards of campaign 1 and the second is refused both. The cash is
    // compared after the two passes, so the 50 is the sum paid for everything.
    for (const Code expected : {Code::Ok, Code::NotAllowed}) {
        EXPECT_EQ(claim(1, 0), expected);
        EXPECT_EQ(claim(1, 1), expected);
    }
    EXPECT_EQ(profile()["cash"].asInt(), cash + 50);
}

TEST_F(StageRewards, ADropActivityAddsItsItemsToTheStagesThatItCoversWhileItRuns) {
    logIn("veteran");
    // The piggy bank and the forester's basket of the weekend's activity, which no normal stage drops of its own.
    const auto extrasFrom = [this](const Value& stage) {
        const Value reply = send("campaign.mopup", stage);
        // A refused mop-up would also show no extras, so the code is checked before a count of 0
        // can mean anything.
        EXPECT_EQ(reply["rc"].asInt(), 0);
        int extras = 0;
        for (const Value& reward : reply["rewards"]) extras += reward["value"] == 90530 || reward["value"] == 711;
        return extras;
    };
    EXPECT_TRUE(send("user.get_all_infos")["activityDrop"].empty());
    EXPECT_EQ(extrasFrom(stageOf(1, 3, 1)), 0);

    // The clock starts on Wednesday, 15 May 2024, at 12:00 UTC, and three days later it is
    // Saturday the 18th, inside the activity's times below.
    stopClock(NOON + 3 * DAY);
    const Value drops = send("user.get_all_infos")["activityDrop"];
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0]["start_time"], "2024-05-18 00:00:00");
    EXPECT_EQ(drops[0]["end_time"], "2024-05-20 00:00:00");
    EXPECT_EQ(drops[0]["reward_desc"], "m90530;p711");
    EXPECT_EQ(send("activityexchange.get_activity_drop")["activity_drop"], drops);
    EXPECT_EQ(extrasFrom(stageOf(1, 3, 1)), 2);
    EXPECT_EQ(extrasFrom(stageOf(8, 1, 1)), 2);
    // The elite stages lie outside its range.
    EXPECT_EQ(extrasFrom(stageOf(101, 1, 2)), 0);

    // Monday ends it, until the next Saturday.
    stopClock(NOON + 5 * DAY);
    // Five days after the start it is noon on Monday the 20th, twelve hours past the end time.
    EXPECT_TRUE(send("user.get_all_infos")["activityDrop"].empty());
    EXPECT_EQ(extrasFrom(stageOf(1, 3, 1)), 0);
    // Ten days after the start is Saturday the 25th, and the activity is listed again.
    stopClock(NOON + 10 * DAY);
    EXPECT_EQ(send("user.get_all_infos")["activityDrop"].size(), 1u);
}

}  // namespace
}  // namespace server
