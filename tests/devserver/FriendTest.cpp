/*
 * Drives the friend requests, energy gifts and player search of the server as a client would,
 * while control calls play the other players. The fixture logs in one player, and the fixed ids
 * name the others. A test first sets up the other side by control, then sends the player's own
 * request and checks the code, the reply or the state stored for the other player. Refusals come
 * in two shapes: a request answers with a code, and a control throws Refusal.
 */
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

constexpr Code GIFT_LIMIT{21105};
constexpr Code ALREADY_FRIENDS{21108};
constexpr int ASKER = 5;
constexpr int OTHER = 7;
constexpr int THIRD = 9;

class Friend : public ServerTest {
protected:
    Friend() { logIn("veteran"); }

    Value with(int userId) { return object({{"f", userId}}); }
    // The logged-in player is the one acted upon and `from` the one who acts, so
    // control("friend_request", ASKER) leaves a request that the player has received.
    void control(const std::string& name, int from) {
        api::control(name, object({{"user_id", userId}, {"from", from}}));
    }
    Value friends() { return send("friend.get_list")["friends"]; }
    Value requests() { return send("friend.get_requests")["requests"]; }
    int energy() { return profile()["energy"].asInt(); }
};

TEST_F(Friend, OnlyARequestReceivedCanBeAnsweredAndBothSidesBecomeFriends) {
    EXPECT_EQ(codeOf("friend.approve", with(ASKER)), Code::NotAllowed);
    EXPECT_EQ(codeOf("friend.ignore", with(ASKER)), Code::NotAllowed);
    EXPECT_EQ(codeOf("friend.request", with(userId)), Code::BadRequest);

    control("friend_request", ASKER);
    // A repeated request adds no second entry: three calls leave two requests, one for each
    // sender.
    control("friend_request", ASKER);
    control("friend_request", OTHER);
    // With is_by_user 0 the list is fetched without marking anything as read, so the count stays
    // 0. With 1 both requests become read, and approving one of them below lowers the count from 2
    // to 1.
    const Value unread = send("friend.get_requests", object({{"is_by_user", 0}}));
    EXPECT_EQ(unread["requests"].size(), 2u);
    EXPECT_EQ(unread["request_read_num"], 0);
    EXPECT_EQ(send("friend.get_requests", object({{"is_by_user", 1}}))["request_read_num"], 2);

    EXPECT_EQ(send("friend.approve", with(ASKER))["request_read_num"], 1);
    ASSERT_EQ(friends().size(), 1u);
    EXPECT_EQ(friends()[0]["user_id"], ASKER);
    // Read from the other player's state, because the friendship has to be stored on both sides.
    const Value theirs = api::control("get", object({{"user_id", ASKER}, {"state", "friends"}}))["value"];
    EXPECT_TRUE(contains(theirs, userId));
    EXPECT_EQ(codeOf("friend.request", with(ASKER)), ALREADY_FRIENDS);

    // Ignoring uses the request up just as approving does, so a later approval finds nothing to
    // answer.
    EXPECT_EQ(codeOf("friend.ignore", with(OTHER)), Code::Ok);
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(codeOf("friend.approve", with(OTHER)), Code::NotAllowed);
}

TEST_F(Friend, OnlyAFriendCanBeGivenRemovedOrClaimedFrom) {
    for (const char* action : {"friend.give_energy", "friend.delete", "friend.claim_energy"})
        EXPECT_EQ(codeOf(action, with(OTHER)), Code::NotAllowed) << action;
    EXPECT_THROW(control("friend_gift", OTHER), Refusal);

    control("befriend", OTHER);
    // A friend, but one whose gift has not come: the claim is still refused.
    EXPECT_EQ(codeOf("friend.claim_energy", with(OTHER)), Code::NotAllowed);
    EXPECT_EQ(codeOf("friend.give_energy", with(OTHER)), Code::Ok);
    // Giving again is answered with Ok yet adds nothing. One gift is worth 2 energy, so the
    // friend's stored entry for this player stays at 2 and does not become 4.
    EXPECT_EQ(codeOf("friend.give_energy", with(OTHER)), Code::Ok);
    const Value gifts = api::control("get", object({{"user_id", OTHER}, {"state", "friend_gifts"}}))["value"];
    EXPECT_EQ(gifts[key(userId)], 2);

    EXPECT_EQ(codeOf("friend.delete", with(OTHER)), Code::Ok);
    EXPECT_TRUE(friends().empty());
    EXPECT_EQ(codeOf("friend.delete", with(OTHER)), Code::NotAllowed);
    const Value theirs = api::control("get", object({{"user_id", OTHER}, {"state", "friends"}}))["value"];
    EXPECT_FALSE(contains(theirs, userId));
}

TEST_F(Friend, GiftsAreTakenOnceAndOnlyUpToTheDailyLimit) {
    control("befriend", ASKER);
    control("befriend", OTHER);
    control("friend_gift", ASKER);
    control("friend_gift", OTHER);
    // A known starting energy makes the sum certain: 10 and a gift of 2 give 12.
    api::control("set", object({{"user_id", userId}, {"profile", object({{"energy", 10}})}}));
    EXPECT_EQ(friends()[0]["energy"], 2);

    const Value claimed = send("friend.claim_energy", with(ASKER));
    EXPECT_EQ(claimed["received"], 2);
    EXPECT_EQ(claimed["energy"], 12);
    // The daily counter counts gifts and not energy, so a gift of 2 raises it by 1.
    EXPECT_EQ(claimed["daily"]["energy_received"], 1);
    EXPECT_EQ(codeOf("friend.claim_energy", with(ASKER)), Code::NotAllowed);

    // A second gift on one day changes nothing. One short of the limit, one more gift is taken, and the other
    // waits for tomorrow.
    control("friend_gift", ASKER);
    EXPECT_EQ(codeOf("friend.claim_energy", with(ASKER)), Code::NotAllowed);
    // OTHER's gift has waited since the start and THIRD's joins it. With the counter set to 19 of
    // 20, just one of the two fits.
    control("befriend", THIRD);
    control("friend_gift", THIRD);
    Value daily = api::control("get", object({{"user_id", userId}, {"state", "daily"}}))["value"];
    daily["energy_received"] = 19;
    api::control("set", object({{"user_id", userId}, {"daily", daily}}));
    const Value all = send("friend.receive_all_energy");
    EXPECT_EQ(all["received"], 2);
    EXPECT_EQ(all["daily"]["energy_received"], 20);
    // At the limit a single claim is refused with its own code, while taking all succeeds and
    // reports 0 received.
    EXPECT_EQ(codeOf("friend.claim_energy", with(THIRD)), GIFT_LIMIT);
    EXPECT_EQ(send("friend.receive_all_energy")["received"], 0);
}

TEST_F(Friend, TheSearchIgnoresCaseAndLeavesThePlayerOut) {
    // The capitals must match both the start of one nickname and the end of another.
    const Value found = send("friend.fuzzy_lookup", object({{"n", "СВЕТ"}}))["users"];
    std::vector<std::string> names;
    for (const Value& user : found) names.push_back(user["nickname"].asString());
    EXPECT_THAT(names, testing::UnorderedElementsAre("Светлячок", "Пересвет"));

    const std::string own = profile()["nickname"].asString();
    // Held: a loop over a member of the temporary reply would outlive the reply.
    const Value others = send("friend.fuzzy_lookup", object({{"n", own}}))["users"];
    for (const Value& user : others) EXPECT_NE(user["user_id"].asInt(), userId);
    EXPECT_EQ(codeOf("friend.fuzzy_lookup", object({{"n", ""}})), Code::BadRequest);
    EXPECT_EQ(send("friend.lookup", object({{"n", "Тимоша"}}))["user"]["nickname"], "Тимоша");
    // The exact search refuses the player's own name, where the fuzzy one merely leaves the player
    // out of the list.
    EXPECT_EQ(codeOf("friend.lookup", object({{"n", own}})), Code::NotAllowed);
}

}  // namespace
}  // namespace server
