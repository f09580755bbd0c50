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

// The states follow the level and the clock, and any reply may carry the achievements: a reply that was answered
// before the race was brought up to date and reached the game after the race's own reply would undo it.
TEST_F(RaceTest, EveryReplyThatCarriesTheAchievementsHasTheRaceUpToDate) {
    logIn("novice");
    for (const char* action : {"operationalactivity.get_all_user_activities", "user.get_all_infos",
                               "user.get_achievement", "user.get_profile"}) {
        SCOPED_TRACE(action);
        // Reached behind the race's back, as a level given by a set-up is.
        withPlayer([](Player& player) {
            player.achievements()["newbie_finish_time"] = static_cast<Json::Int64>(now() - 86400);
            player.achievements().removeMember("activity_upgrade");
            player.profile()["level"] = 12;
        });
        const Value reply = send(action);
        ASSERT_EQ(reply["rc"].asInt(), 0);
        int told = 0;
        for (const Value* achievements : {&reply["achievements"], &reply["update"]["achievement"]}) {
            if (achievements->isNull()) continue;
            ++told;
            EXPECT_EQ((*achievements)["activity_upgrade"]["1"], 1);
            EXPECT_EQ((*achievements)["activity_upgrade"]["2"], 0);
        }
        EXPECT_GT(told, 0);
    }
    // Settled, the states are not pushed again.
    EXPECT_FALSE(send("user.get_profile").isMember("update"));
}

TEST_F(RaceTest, TheRaceWaitsForTheGuidesEnd) {
    logIn("fresh");
    EXPECT_TRUE(send("user.receive_upgrade_state")["achievements"]["activity_upgrade"].empty());
}

}  // namespace
}  // namespace server
