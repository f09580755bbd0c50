/*
 * Checks what a player can collect day by day: task rewards and their chests, login cards, the
 * levy, the sign-in and an exchange offer. The cases share one pattern: a claim is refused until
 * it is earned, granted once, and then refused under a code that tells why. The server remembers
 * the claims, so the order of requests matters, and moving the clock on opens a new day or ends an
 * offer.
 */
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

using DailyEventsTest = ServerTest;

TEST_F(DailyEventsTest, ATaskAndAChestAreClaimedOnceWhenTheDayHasEarnedThem) {
    logIn("veteran");
    EXPECT_EQ(codeOf("user.daily_active_receive_task_reward", object({{"task_id", 1}})), Code::NotAllowed);
    api::control("daily_task", object({{"user_id", userId}, {"task", 1}, {"times", 12}}));

    const Value claim = send("user.daily_active_receive_task_reward", object({{"task_id", 1}}));
    EXPECT_EQ(claim["daily_active"]["progress"].asInt(), 20);  // ten times 2, the times beyond ten count for nothing
    EXPECT_EQ(claim["daily_active"]["task_received"].asString(), "1");
    EXPECT_EQ(codeOf("user.daily_active_receive_task_reward", object({{"task_id", 1}})), Code::ClaimedToday);

    // The progress stands at 20, short of the chest's 30. Doing task 5 once brings the rest.
    EXPECT_EQ(codeOf("user.daily_active_receive_progress_reward", object({{"expect", 30}})), Code::NotAllowed);
    api::control("daily_task", object({{"user_id", userId}, {"task", 5}, {"times", 1}}));
    const Value chest = send("user.daily_active_receive_progress_reward", object({{"expect", 30}}));
    EXPECT_FALSE(chest["rewards"].empty());
    EXPECT_EQ(codeOf("user.daily_active_receive_progress_reward", object({{"expect", 30}})), Code::ClaimedToday);
}

TEST_F(DailyEventsTest, TheLoginCardsTurnOncePerDayInARowAndThenShowTheRest) {
    logIn("veteran");  // four days in a row: three cards
    // The nine cards are numbered 0 to 8, so 9 is out of range. With bFake set the request asks to
    // see the cards left over, which is refused while turns remain.
    EXPECT_EQ(codeOf("user.dailybounsReward", object({{"pos", 9}, {"bFake", 0}})), Code::BadRequest);
    EXPECT_EQ(codeOf("user.dailybounsReward", object({{"pos", 0}, {"bFake", 1}})), Code::NotAllowed);
    for (const int position : {0, 4, 8}) send("user.dailybounsReward", object({{"pos", position}, {"bFake", 0}}));
    // The fourth card is free, but the three turns are used up.
    EXPECT_EQ(codeOf("user.dailybounsReward", object({{"pos", 5}, {"bFake", 0}})), Code::ClaimedToday);

    const Value reveal = send("user.dailybounsReward", object({{"pos", 0}, {"bFake", 1}}));
    // Six of the nine cards are left to show. Showing them adds neither to the positions, which
    // are kept with a comma before each, nor to the count of three.
    EXPECT_EQ(reveal["rewards"].size(), 6u);
    EXPECT_EQ(reveal["daily"]["daily_bouns_pos"].asString(), ",0,4,8");
    EXPECT_EQ(reveal["daily"]["daily_bouns_received_count"].asInt(), 3);
}

TEST_F(DailyEventsTest, TheLevyRisesThroughItsPricesAndTheSignInKeepsTheMonth) {
    logIn("veteran");
    const int cash = profile()["cash"].asInt();
    // Each levy costs more than the one before: 2 + 5 + 10 makes the 17 taken from the cash.
    for (const int price : {2, 5, 10}) EXPECT_EQ(send("user.daily_levy")["cash_cost"].asInt(), price);
    EXPECT_EQ(profile()["cash"].asInt(), cash - 17);

    EXPECT_EQ(send("activity.get_sign_in_page")["config"].size(), 31u);  // May
    send("activity.sign_in");
    EXPECT_EQ(codeOf("activity.sign_in"), Code::ClaimedToday);
    stopClock(NOON + 86400);
    // The list holds days of the month, and the new day joins the one before instead of replacing
    // it.
    EXPECT_EQ(send("activity.sign_in")["daily"]["sign_in_date"], array({15, 16}));
}

TEST_F(DailyEventsTest, AnExchangeTakesItsCostsOnlyFromItsOwnPlayerWhileItRuns) {
    logIn("veteran");
    // The request names its player itself, so a test can send an id that is not the one logged in.
    const auto exchange = [&](int offer, int user) {
        return codeOf("activityexchange.item_exchange", object({{"user_id", user}, {"activity_id", offer}}));
    };
    EXPECT_EQ(exchange(1, userId + 1), Code::NotAllowed);
    const int coin = profile()["coin"].asInt();
    const Value done = send("activityexchange.item_exchange", object({{"user_id", userId}, {"activity_id", 1}}));
    EXPECT_EQ(done["consumeItems"].asString(), "coin,20000");
    EXPECT_EQ(done["activity_exchange"][0]["limit"].asInt(), 4);
    EXPECT_EQ(profile()["coin"].asInt(), coin - 20000);

    // The offer is over at this time: it can no longer be used, and the list does not show it
    // either.
    stopClock(1716163200);
    EXPECT_EQ(exchange(1, userId), Code::NotAllowed);
    EXPECT_TRUE(send("activityexchange.get_activity_exchange")["activity_exchange"].empty());
}

}  // namespace
}  // namespace server
