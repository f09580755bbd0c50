#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

using RaceTest = ServerTest;

TEST_F(RaceTest, ATargetReachedInTimeIsClaimedOnceAndOnePassedIsMissed) {
    logIn("novice");
    withPlayer([](Player& player) {
        player.achievements()["newbie_finish_time"] = static_cast<Json::Int64>(now() - 3 * 86400);
        player.profile()["level"] = 12;
    });
    const Value states = send("user.receive_upgrade_state")["achievements"]["activity_upgrade"];
    // Level 10 within 2 days came too late; level 20 within 4 days is ahead.
    EXPECT_EQ(states["1"].asInt(), 3);
    EXPECT_EQ(states["2"].asInt(), 0);
    EXPECT_EQ(codeOf("user.receive_upgrade", object({{"id", 1}})), Code::NotAllowed);

    withPlayer([](Player& player) { player.profile()["level"] = 20; });
    const int cash = profile()["cash"].asInt();
    const Value claim = send("user.receive_upgrade", object({{"id", 2}}));
    ASSERT_EQ(claim["rc"].asInt(), 0);
    EXPECT_EQ(claim["achievements"]["activity_upgrade"]["2"].asInt(), 2);
    EXPECT_EQ(profile()["cash"].asInt(), cash + 100);
    EXPECT_EQ(codeOf("user.receive_upgrade", object({{"id", 2}})), Code::NotAllowed);
}

TEST_F(RaceTest, TheRaceWaitsForTheGuidesEnd) {
    logIn("fresh");
    EXPECT_TRUE(send("user.receive_upgrade_state")["achievements"]["activity_upgrade"].empty());
}

}  // namespace
}  // namespace server
