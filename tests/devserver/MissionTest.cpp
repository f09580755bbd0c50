/*
 * Follows missions from the offer through start, boost and reward, and checks what refreshing
 * costs and what the full load carries. The requests depend on each other: get_missions draws the
 * offer, firstOffer turns its first entry into a record id and a team, and these feed
 * start_mission. Cards, cash and state are reached directly through withPlayer where a reply would
 * not show them or a test needs a set amount.
 */
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

using MissionTest = ServerTest;

/// The first mission on offer, and as many of the player's cards as it takes.
struct Offer {
    int recordId;
    std::string team;
};

// The mission gives only its kind; the number of cards stands in the "vavud_mission" entry with
// the same id. The team is that many record ids from the front of the list, joined by commas. With
// no matching kind, the number stays 0 and the team is empty.
Offer firstOffer(const Value& reply, const Value& cards) {
    const Value& mission = reply["missions"][0];
    int needed = 0;
    for (const Value& kind : reply["vavud_mission"])
        if (kind["id"] == mission["mission_id"]) needed = kind["vavud_number"].asInt();
    std::string team;
    for (const Value& card : cards) {
        // The count is compared before it drops: from 2 it is seen as 2, 1 and 0, so two cards are
        // taken.
        if (needed-- <= 0) break;
        team += (team.empty() ? "" : ",") + card["record_id"].asString();
    }
    return {mission["record_id"].asInt(), team};
}

TEST_F(MissionTest, AMissionRunsItsTimeUnlessBoostedAndPaysItsTeamsCoinOnce) {
    logIn("veteran");
    const Value offer = send("activity.get_missions");
    ASSERT_EQ(offer["missions"].size(), 3u);
    Value cards = array();
    // The list is copied out, since the player is at hand only inside the callback.
    withPlayer([&](Player& player) { cards = player.cards().list(); });
    const Offer first = firstOffer(offer, cards);
    const Value mission = object({{"r", first.recordId}});

    // A refused team must leave the mission unstarted, as the next request shows by starting it.
    EXPECT_EQ(codeOf("activity.start_mission", object({{"r", first.recordId}, {"f", "999999"}})), Code::BadRequest);
    const Value started = send("activity.start_mission", object({{"r", first.recordId}, {"f", first.team}}));
    ASSERT_EQ(started["rc"].asInt(), 0);
    EXPECT_EQ(started["missions"][0]["status"].asInt(), 2);
    // The pay is read at the start and compared with what is really paid at the end.
    const int coin = started["missions"][0]["reward_coin"].asInt();
    EXPECT_GT(coin, 0);
    EXPECT_EQ(codeOf("activity.start_mission", object({{"r", first.recordId}, {"f", first.team}})), Code::NotAllowed);
    EXPECT_EQ(codeOf("activity.get_mission_reward", mission), Code::NotAllowed);  // not yet finished

    // Read just before the boost, so the difference is the boost's cost alone.
    const int cash = profile()["cash"].asInt();
    const Value boosted = send("activity.boost_mission", mission);
    ASSERT_EQ(boosted["rc"].asInt(), 0);
    EXPECT_EQ(profile()["cash"].asInt(), cash - boosted["cost"].asInt());
    EXPECT_EQ(codeOf("activity.boost_mission", mission), Code::NotAllowed);

    const int coins = profile()["coin"].asInt();
    const Value paid = send("activity.get_mission_reward", mission);
    ASSERT_EQ(paid["rc"].asInt(), 0);
    EXPECT_EQ(profile()["coin"].asInt(), coins + coin);
    EXPECT_EQ(paid["missions"].size(), 2u);
    // The paid mission has left the list of three, so its id is now unknown: BadRequest, not
    // NotAllowed.
    EXPECT_EQ(codeOf("activity.get_mission_reward", mission), Code::BadRequest);
}

TEST_F(MissionTest, TheOfferIsRefreshedFreeTwiceADayAndThenForCash) {
    logIn("veteran");
    send("activity.get_missions");
    const int cash = profile()["cash"].asInt();
    EXPECT_EQ(send("activity.refresh_mission")["cost"].asInt(), 0);
    EXPECT_EQ(send("activity.refresh_mission")["dailyinfo"]["mission_refresh_count"].asInt(), 2);
    EXPECT_EQ(send("activity.refresh_mission")["cost"].asInt(), 10);
    // Three refreshes, 0 + 0 + 10 in cash.
    EXPECT_EQ(profile()["cash"].asInt(), cash - 10);
    // Less than the 10 that the next refresh costs.
    withPlayer([](Player& player) { player.profile()["cash"] = 5; });
    EXPECT_EQ(codeOf("activity.refresh_mission"), Code::NotEnoughCash);
}

TEST_F(MissionTest, TheLoadCarriesTheMissionsUnderWayAndDrawsNoOfferOfItsOwn) {
    logIn("veteran");
    const Value before = send("user.get_all_infos")["missions"];
    EXPECT_EQ(before["missions"].size(), 0u);
    EXPECT_GT(before["vavud_mission"].size(), 0u);
    // The load must not have stored a list, or merely starting the game would draw an offer.
    withPlayer([](Player& player) { EXPECT_TRUE(player.state("missions")["list"].isNull()); });

    const Value offer = send("activity.get_missions");
    Value cards = array();
    withPlayer([&](Player& player) { cards = player.cards().list(); });
    const Offer first = firstOffer(offer, cards);
    const Value started = send("activity.start_mission", object({{"r", first.recordId}, {"f", first.team}}));
    ASSERT_EQ(started["rc"].asInt(), 0);
    const Value loaded = send("user.get_all_infos")["missions"];
    EXPECT_EQ(loaded["missions"], started["missions"]);
    EXPECT_EQ(loaded["vavud_mission"], offer["vavud_mission"]);
}

}  // namespace
}  // namespace server
