#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

using CompetitionTest = ServerTest;

TEST_F(CompetitionTest, TheShownCompetitionsRankTheServersPlayersWithTheTenLeadersAndTheOwnPlace) {
    logIn("veteran");
    const Value shown = send("activity.get_competition_reward");
    for (const char* kind : {"1", "2", "3", "4"}) EXPECT_TRUE(shown.isMember(kind)) << kind;
    EXPECT_EQ(shown["1"]["rewards"][3]["rank"].asString(), "4,10");

    const Value levels = send("activity.competition_rank", object({{"type", 3}}));
    ASSERT_EQ(levels["rc"].asInt(), 0);
    EXPECT_EQ(levels["rank_info"].size(), 10u);
    EXPECT_EQ(levels["rank_info"][0]["rank"].asInt(), 1);
    EXPECT_GE(levels["rank_info"][0]["level"].asInt(), levels["rank_info"][9]["level"].asInt());
    EXPECT_EQ(levels["self_info"]["level"].asInt(), 50);
    EXPECT_TRUE(levels["self_info"]["captain"].isObject());

    // Nobody has deposited yet: nobody is ranked, and the player's own entry is an empty array.
    const Value deposits = send("activity.competition_rank", object({{"type", 4}}));
    EXPECT_TRUE(deposits["rank_info"].empty());
    EXPECT_TRUE(deposits["self_info"].isArray());
}

TEST_F(CompetitionTest, ACompetitionWhoseResultsAreNoLongerShownIsGone) {
    logIn("veteran");
    EXPECT_TRUE(send("operationalactivity.get_all_user_activities")["competitions"].isMember("4"));
    stopClock(NOON + 86400 + 60);
    EXPECT_FALSE(send("activity.get_competition_reward").isMember("4"));
    // The activities' list, which the game asks for again while it runs, tells of it too.
    const Value activities = send("operationalactivity.get_all_user_activities");
    EXPECT_FALSE(activities["competitions"].isMember("4"));
    EXPECT_EQ(activities["competitions"]["1"], send("activity.get_competition_reward")["1"]);
    EXPECT_EQ(codeOf("activity.competition_rank", object({{"type", 4}})), Code::NotAllowed);
    EXPECT_EQ(codeOf("activity.competition_rank", object({{"type", 9}})), Code::BadRequest);
}

}  // namespace
}  // namespace server
