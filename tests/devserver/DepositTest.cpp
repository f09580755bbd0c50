/*
 * Buys products through the control call and checks what they leave behind: cash, a list of
 * purchases, and gifts that can be claimed later. The purchase is not a request of the player, so
 * its effect is read from the update of his next request or from a fresh profile. The list of
 * purchases decides whether a cash pack still counts double, while a running card or the sum
 * deposited opens the claims.
 */
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

using DepositTest = ServerTest;

TEST_F(DepositTest, ACashPackCountsTwiceOnlyTheFirstTimeAndIsListedAsTheClientNamesIt) {
    logIn("novice");
    const int before = profile()["cash"].asInt();
    // The formation is asked for only because its reply carries the update that the purchase left
    // waiting.
    const auto buy = [&](const char* product) {
        api::control("purchase", object({{"user_id", userId}, {"product_id", product}}));
        return send("user.get_formation")["update"];
    };

    Value update = buy("cardbattle.cash300.ru");
    EXPECT_EQ(update["user"]["cash"].asInt(), before + 2 * 330);
    // The purchase's own push brings the achievements, with the product as the shop looks it up.
    ASSERT_TRUE(update.isMember("achievement"));
    // The product is listed without the ".ru" it was bought under.
    EXPECT_EQ(update["achievement"]["purchased_cash_packs"], array({"cardbattle.cash300"}));

    update = buy("cardbattle.cash300.ru");
    // The first purchase gave 2 x 330 and this one a plain 330, so 990 in all. The product is not
    // listed a second time.
    EXPECT_EQ(update["user"]["cash"].asInt(), before + 3 * 330);
    EXPECT_EQ(update["achievement"]["purchased_cash_packs"].size(), 1u);

    // VIP days are not a cash pack, and bring no double.
    update = buy("cardbattle.vip30.ru");
    EXPECT_EQ(update["user"]["cash"].asInt(), before + 3 * 330);
    // The VIP product joins the list although it brought no cash.
    EXPECT_EQ(update["achievement"]["purchased_cash_packs"].size(), 2u);
}

TEST_F(DepositTest, TheMonthCardsCashIsClaimedOnceADayWhileTheCardRuns) {
    logIn("novice");
    EXPECT_EQ(codeOf("user.receive_month_card_cash"), Code::NotAllowed);
    api::control("purchase", object({{"user_id", userId}, {"product_id", "cardbattle.monthcard.ru"}}));
    // Read after the purchase, so whatever the card itself brought is not mistaken for the daily
    // 100.
    const int before = profile()["cash"].asInt();

    const Value claim = send("user.receive_month_card_cash");
    EXPECT_TRUE(claim["has_received"].asBool());
    EXPECT_EQ(profile()["cash"].asInt(), before + 100);
    EXPECT_EQ(codeOf("user.receive_month_card_cash"), Code::ClaimedToday);

    // A new day opens the claim again for another 100, and again only once.
    stopClock(NOON + 86400);
    EXPECT_EQ(codeOf("user.receive_month_card_cash"), Code::Ok);
    EXPECT_EQ(profile()["cash"].asInt(), before + 200);
    EXPECT_EQ(codeOf("user.receive_month_card_cash"), Code::ClaimedToday);
}

TEST_F(DepositTest, ADepositPackIsReceivedOnceWhenEarnedWithItsOwnReward) {
    logIn("novice");
    // The first pack opens with a purchase of 60, the second only at a total of 300.
    const Value first = object({{"giftpack", 1}, {"rewardId", 1001}});
    const Value traveller = object({{"giftpack", 2}, {"rewardId", 1005}});
    EXPECT_EQ(codeOf("user.receive_deposit_giftpack", first), Code::NotAllowed);
    api::control("purchase", object({{"user_id", userId}, {"product_id", "cardbattle.cash60.ru"}}));
    EXPECT_EQ(codeOf("user.receive_deposit_giftpack", traveller), Code::NotAllowed);  // 60 of 300

    const Value reply = send("user.receive_deposit_giftpack", first);
    EXPECT_EQ(reply["rc"].asInt(), 0);
    EXPECT_EQ(reply["rewards"].size(), 4u);
    EXPECT_EQ(reply["update"]["achievement"]["receive_deposit_giftpack"], array({1}));
    // A pack is received once for good, so the answer is NotAllowed and not ClaimedToday.
    EXPECT_EQ(codeOf("user.receive_deposit_giftpack", first), Code::NotAllowed);

    // Together with the 60 from before, this takes the sum past the 300 that the second pack asks.
    api::control("purchase", object({{"user_id", userId}, {"product_id", "cardbattle.cash300.ru"}}));
    // The reward that the client names is not the one granted.
    EXPECT_EQ(send("user.receive_deposit_giftpack", traveller)["rewards"].size(), 3u);
    // A pack that does not exist is a bad request, unlike one that is merely not earned yet.
    EXPECT_EQ(codeOf("user.receive_deposit_giftpack", object({{"giftpack", 99}})), Code::BadRequest);
}

}  // namespace
}  // namespace server
