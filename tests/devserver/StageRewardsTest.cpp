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
    withPlayer([](Player& player) { player.profile()["energy"] = 9; });
    EXPECT_EQ(codeOf("campaign.mopup", stageOf(8, 1, 1)), Code::Ok);
    EXPECT_EQ(codeOf("campaign.mopup", stageOf(8, 1, 1)), Code::NotEnoughEnergy);
}

TEST_F(StageRewards, ABoughtAttemptIsOneMoreWithDoubledDrops) {
    logIn("veteran");
    const Value elite = stageOf(101, 1, 2);
    const auto materialsFrom = [](const Value& reply) {
        for (const Value& reward : reply["rewards"])
            if (reward["value"] == 4101 || reward["value"] == 4102) return reward["amount"].asInt();
        return 0;
    };
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_THAT(materialsFrom(send("campaign.mopup", elite)), testing::AnyOf(0, 2));

    // The drop is a matter of chance.
    int most = 0;
    for (int attempt = 0; attempt < 6; ++attempt) {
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
    for (const Code expected : {Code::Ok, Code::NotAllowed}) {
        EXPECT_EQ(claim(1, 0), expected);
        EXPECT_EQ(claim(1, 1), expected);
    }
    EXPECT_EQ(profile()["cash"].asInt(), cash + 50);
}

}  // namespace
}  // namespace server
