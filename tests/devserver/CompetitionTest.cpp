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

// The level race ends on the third day: its places are paid by mail once, whichever request comes first after the end.
TEST_F(CompetitionTest, AnEndedCompetitionPaysItsPlacesByMailOnce) {
    logIn("veteran");
    const auto prizes = [this] {
        Value found = array();
        const Value box = send("mail.get_mails", object({{"max", 0}}))["mails"];
        for (const Value& mail : box)
            if (mail["type"].asInt() == 54) found.append(mail);
        return found;
    };
    const int place = send("activity.competition_rank", object({{"type", 3}}))["self_info"]["rank"].asInt();
    ASSERT_GE(place, 4);
    ASSERT_LE(place, 10);
    EXPECT_TRUE(prizes().empty());

    stopClock(NOON + 2 * 86400 + 60);
    const Value mails = prizes();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(parseJson(mails[0]["body"].asString()).value_or(Value()), object({{"rank_place", place}}));
    EXPECT_EQ(mails[0]["attachments"], preview(parseRewards("cash,100;coin,10000")));
    send("activity.get_competition_reward");
    send("operationalactivity.get_all_user_activities");
    EXPECT_EQ(prizes().size(), 1u);
}

}  // namespace
}  // namespace server
