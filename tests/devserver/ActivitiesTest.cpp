/*
 * Checks the course of the activities: when they are listed, what makes a reward claimable, and
 * that it is paid once. A request names an activity by its type t and a tier by e. Several tests
 * try a claim before its condition is met, after it and once more, and expect NotAllowed for the
 * first and the last. Deposits, grants, shares and invitees come from api::control, and days pass
 * through stopClock.
 */
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

using ActivitiesTest = ServerTest;

constexpr int ITEM_SALE = 13;
constexpr Time SALE_END = 1715860800;  // Thursday noon

/// The types of the running activities, and whether each has an end that lies ahead.
std::vector<int> runningTypes(const Value& list, Time now) {
    std::vector<int> types;
    for (const Value& activity : list) {
        // Checked for each entry, so a list with an ended run, or one without an end, fails here.
        EXPECT_GT(activity["end_timestamp"].asInt64(), now);
        types.push_back(activity["type"].asInt());
    }
    return types;
}

TEST_F(ActivitiesTest, AnEndedRunIsListedNowhereUntilItComesBack) {
    logIn("veteran");
    const auto sale = [&] {
        return send("operationalactivity.get_operational_activities", object({{"t", ITEM_SALE}}));
    };
    auto types = runningTypes(send("operationalactivity.get_all_user_activities")["user_activities"], NOON);
    EXPECT_NE(std::find(types.begin(), types.end(), ITEM_SALE), types.end());
    EXPECT_EQ(sale()["end_time"].asInt64(), SALE_END);
    EXPECT_EQ(send("operationalactivity.get_all_user_activities")["activities"].size(), 3u);  // the welfare offers

    // The end is exclusive: at the very second of SALE_END the sale is already gone.
    stopClock(SALE_END);
    types = runningTypes(send("operationalactivity.get_all_user_activities")["user_activities"], SALE_END);
    EXPECT_EQ(std::find(types.begin(), types.end(), ITEM_SALE), types.end());
    // Between runs there are no tiers and nothing to count down to.
    EXPECT_TRUE(sale()["activities"].empty());
    EXPECT_FALSE(sale().isMember("end_time"));

    stopClock(SALE_END + 5 * 86400);  // next Tuesday afternoon
    // The next run ends a week after the last one, so two days are left of it here.
    EXPECT_EQ(sale()["end_time"].asInt64(), SALE_END + 7 * 86400);
}

TEST_F(ActivitiesTest, ADepositMakesItsTiersClaimableOnceAndEveryClaimPushesTheActivities) {
    logIn("novice");
    const Value tier = object({{"t", 2}, {"e", 300}});
    // Nothing is deposited yet, so the tier of 300 exists but cannot be claimed.
    EXPECT_EQ(codeOf("operationalactivity.receive_activity_rewards", tier), Code::NotAllowed);
    api::control("purchase", object({{"user_id", userId}, {"product_id", "cardbattle.cash300.ru"}}));

    // The account's load tells of the claimable tier as the activities' own list does.
    const Value loaded = send("user.get_all_infos")["operaActivities"];
    EXPECT_EQ(loaded, send("operationalactivity.get_all_user_activities")["user_activities"]);
    const auto deposits =
        std::find_if(loaded.begin(), loaded.end(), [](const Value& each) { return each["type"] == 2; });
    ASSERT_NE(deposits, loaded.end());
    EXPECT_TRUE((*deposits)["canReceive"].asBool());
    EXPECT_EQ((*deposits)["context"]["total_deposit"], 300);

    const Value claim = send("operationalactivity.receive_activity_rewards", tier);
    ASSERT_EQ(claim["rc"].asInt(), 0);
    EXPECT_EQ(claim["rewards"].size(), 2u);
    // The claim's own reply brings the activities anew, so the client sees 300 under received
    // without asking for the list.
    const Value& pushed = claim["update"]["operational_activities"];
    ASSERT_TRUE(pushed.isArray());
    for (const Value& activity : pushed) {
        if (activity["type"] != 2) continue;
        EXPECT_EQ(activity["received"], array({300}));
        EXPECT_EQ(activity["context"]["total_deposit"], 300);
    }
    EXPECT_EQ(codeOf("operationalactivity.receive_activity_rewards", tier), Code::NotAllowed);
    // A tier that does not exist is a BadRequest, while one not earned or already claimed is
    // NotAllowed.
    EXPECT_EQ(codeOf("operationalactivity.receive_activity_rewards", object({{"t", 2}, {"e", 7}})), Code::BadRequest);
}

TEST_F(ActivitiesTest, DailySpendingCountsCashSpentAndStartsAfreshEachDay) {
    logIn("veteran");
    const Value tier = object({{"t", 12}, {"e", 100}});
    api::control("grant", object({{"user_id", userId}, {"reward", "cash,500"}}));
    // Cash received does not count as spending, so the grant of 500 leaves the tier of 100 closed.
    EXPECT_EQ(codeOf("operationalactivity.receive_activity_rewards", tier), Code::NotAllowed);
    // This purchase costs 250 cash, more than the 100 that the tier asks.
    ASSERT_EQ(send("shop.buy", object({{"item", 103}, {"amount", 1}, {"isNewBie", 0}, {"isUsedCoupon", 0}}))["rc"], 0);
    EXPECT_EQ(send("operationalactivity.get_operational_activities",
                   object({{"t", 12}}))["user_activity"]["context"]["total_spend"],
              250);
    EXPECT_EQ(codeOf("operationalactivity.receive_activity_rewards", tier), Code::Ok);
    EXPECT_EQ(codeOf("operationalactivity.receive_activity_rewards", tier), Code::NotAllowed);

    // A day later both the total and the received tiers start from nothing, and the end is the
    // coming midnight: noon plus 12 hours.
    stopClock(NOON + 86400);
    const Value daily = send("operationalactivity.get_operational_activities", object({{"t", 12}}));
    EXPECT_EQ(daily["user_activity"]["context"]["total_spend"], 0);
    EXPECT_TRUE(daily["user_activity"]["received"].empty());
    EXPECT_EQ(daily["end_time"].asInt64(), NOON + 86400 + 12 * 3600);  // the day's end
}

TEST_F(ActivitiesTest, ADiamondBoxIsOpenedFreeAndBoughtForItsTurnsPrice) {
    logIn("veteran");
    send("operationalactivity.get_all_user_activities");
    // p counts the boxes from 1, so box 3 is boxes_cash[2] below.
    const Value opened = send("user.open_diamond_box", object({{"p", 3}}));
    ASSERT_EQ(opened["rc"].asInt(), 0);
    EXPECT_EQ(opened["select"], 3);
    EXPECT_EQ(opened["boxes_cash"].size(), 5u);
    EXPECT_EQ(codeOf("user.open_diamond_box", object({{"p", 1}})), Code::NotAllowed);  // one box a turn

    const int before = profile()["cash"].asInt();
    const Value bought = send("user.buy_diamond_box");
    ASSERT_EQ(bought["rc"].asInt(), 0);
    EXPECT_EQ(bought["get"], opened["boxes_cash"][2]);
    // The box costs 50 cash and its content is paid out in cash too, so the balance changes by the
    // content minus 50.
    EXPECT_EQ(bought["cash"].asInt(), before - 50 + bought["get"].asInt());
    // Buying ends the turn: select goes back to 0, and another purchase needs a box to be opened
    // first.
    EXPECT_EQ(bought["select"], 0);
    EXPECT_FALSE(bought["has_buy_all"].asBool());
    EXPECT_EQ(codeOf("user.buy_diamond_box"), Code::NotAllowed);
}

TEST_F(ActivitiesTest, InviteesEarnTheInvitationPacksOnceEach) {
    logIn("veteran");
    const Value first = object({{"i", 1}, {"r", 0}});
    EXPECT_EQ(codeOf("user.receive_invite_giftpack", first), Code::NotAllowed);
    // With three invitees the packs for 1 and 3 can be claimed and the one for 5 cannot; there is
    // no pack for 2, hence BadRequest.
    api::control("invitees", object({{"user_id", userId}, {"count", 3}}));
    EXPECT_EQ(send("user.receive_invite_giftpack", first)["rewards"].size(), 2u);
    EXPECT_EQ(codeOf("user.receive_invite_giftpack", first), Code::NotAllowed);
    EXPECT_EQ(codeOf("user.receive_invite_giftpack", object({{"i", 3}, {"r", 0}})), Code::Ok);
    EXPECT_EQ(codeOf("user.receive_invite_giftpack", object({{"i", 5}, {"r", 0}})), Code::NotAllowed);
    EXPECT_EQ(codeOf("user.receive_invite_giftpack", object({{"i", 2}, {"r", 0}})), Code::BadRequest);
}

TEST_F(ActivitiesTest, TheShareRewardNeedsTheShareAndIsPaidOnce) {
    logIn("veteran");
    EXPECT_EQ(codeOf("user.receive_share_rewards"), Code::NotAllowed);
    // The sharing service reports the share, and the game then says that it went well.
    api::control("share", object({{"user_id", userId}}));
    send("user.success_share_facebook");
    const int before = profile()["coin"].asInt();
    EXPECT_EQ(codeOf("user.receive_share_rewards"), Code::Ok);
    EXPECT_EQ(profile()["coin"].asInt(), before + 2000);
    EXPECT_EQ(codeOf("user.receive_share_rewards"), Code::NotAllowed);
}

TEST_F(ActivitiesTest, AWelfareOfferIsClaimedOnceFromItsLevel) {
    logIn("veteran");  // level 50
    const Value state = send("operationalactivity.get_welfare_activities_and_user_welfare")["user_welfare"]["state"];
    // In state, 1 marks an offer that can be claimed and 2 a claimed one; an offer above the
    // player's level has no entry.
    EXPECT_EQ(state["id1"], 1);
    EXPECT_EQ(state["id2"], 1);
    EXPECT_FALSE(state.isMember("id3"));  // level 60
    const Value claim = send("operationalactivity.receive_welfare_rewards", object({{"i", 1}}));
    EXPECT_EQ(claim["user_welfare"]["state"]["id1"], 2);
    EXPECT_EQ(codeOf("operationalactivity.receive_welfare_rewards", object({{"i", 1}})), Code::NotAllowed);
    EXPECT_EQ(codeOf("operationalactivity.receive_welfare_rewards", object({{"i", 3}})), Code::NotAllowed);
}

}  // namespace
}  // namespace server
