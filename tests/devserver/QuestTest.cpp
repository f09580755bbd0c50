/*
 * Tests the claiming of quests through user.complete_quest: a goal not reached or already paid is
 * refused, and a reached one pays once, or once a day for the login quest. Goals are met by
 * writing the level or the collection straight into the player, and the claim then goes through a
 * request as the game sends it.
 */
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

using QuestTest = ServerTest;

// Quest 101 asks for level 3, and 301 for a login on the day.
const Value LEVEL_3 = object({{"q", 101}});
const Value LOGGED_IN = object({{"q", 301}});

TEST_F(QuestTest, AQuestPaysOnceItsGoalIsReachedAndOnlyOnce) {
    logIn("novice");
    withPlayer([](Player& player) { player.profile()["level"] = 2; });
    EXPECT_EQ(codeOf("user.complete_quest", LEVEL_3), Code::NotAllowed);

    withPlayer([](Player& player) { player.profile()["level"] = 3; });
    // Read after the level is set and just before the claim, so the difference of 20 is the
    // quest's reward alone.
    const int cash = profile()["cash"].asInt();
    const Value reply = send("user.complete_quest", LEVEL_3);
    ASSERT_EQ(reply["rc"].asInt(), 0);
    EXPECT_EQ(reply["user"]["cash"].asInt(), cash + 20);
    EXPECT_EQ(reply["achievements"]["completed"].asString(), "[101]");
    EXPECT_TRUE(reply.isMember("dailyinfo"));
    EXPECT_EQ(codeOf("user.complete_quest", LEVEL_3), Code::NotAllowed);
    // An unknown quest is a bad request, unlike a known one that cannot be claimed now.
    EXPECT_EQ(codeOf("user.complete_quest", object({{"q", 999999}})), Code::BadRequest);
}

TEST_F(QuestTest, TheLoginQuestPaysOnceADay) {
    logIn("novice");
    EXPECT_EQ(codeOf("user.complete_quest", LOGGED_IN), Code::Ok);
    EXPECT_EQ(codeOf("user.complete_quest", LOGGED_IN), Code::NotAllowed);
    stopClock(NOON + 86400);
    // An ordinary request first lets the new day begin, as any login would, before the quest is
    // claimed again.
    send("user.get_profile");
    EXPECT_EQ(codeOf("user.complete_quest", LOGGED_IN), Code::Ok);
}

TEST_F(QuestTest, AVeteranHasClaimedTheStepsOfAChainThatItHasLongPassed) {
    logIn("veteran");
    // Level 50: the quests for 3 to 30 lie behind, the one for 45 waits, the one for 60 is out of reach.
    EXPECT_EQ(codeOf("user.complete_quest", LEVEL_3), Code::NotAllowed);
    EXPECT_EQ(codeOf("user.complete_quest", object({{"q", 106}})), Code::Ok);
    EXPECT_EQ(codeOf("user.complete_quest", object({{"q", 107}})), Code::NotAllowed);
}

// The game counts the shown cards of the collection book, as the quest's row does.
TEST_F(QuestTest, TheCollectionQuestCountsTheCardsOfTheCollectionBook) {
    logIn("novice");
    const Value fiveCards = object({{"q", 2801}});
    const Rows& shown = tables::rows("main_specs WHERE is_show = 1 ORDER BY card_id");
    ASSERT_GE(shown.size(), 6U);
    withPlayer([&](Player& player) {
        // The novice's own cards would count towards the five, so the book is emptied first. Four
        // cards are then one short, and the fifth completes the goal.
        player.achievements()["collection"] = "";
        for (int i = 0; i < 4; ++i) collectCard(player, shown[i]["card_id"]);
    });
    EXPECT_EQ(codeOf("user.complete_quest", fiveCards), Code::NotAllowed);
    withPlayer([&](Player& player) { collectCard(player, shown[4]["card_id"]); });
    EXPECT_EQ(codeOf("user.complete_quest", fiveCards), Code::Ok);
}

}  // namespace
}  // namespace server
