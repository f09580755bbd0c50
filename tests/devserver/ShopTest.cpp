/*
 * Drives the shop's purchases through the same requests that a client sends, as a copy of the
 * veteran account. The tests send an order, compare the reply's code or goods, and read the cash
 * again through the profile, so that a wrong charge shows even when the reply looks right. Where a
 * rule depends on the player's past, the state is written first in a transaction, and where it
 * depends on the day, the clock is moved by hand.
 */
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

class Shop : public ServerTest {
protected:
    Shop() { logIn("veteran"); }

    // The unary plus turns the flags into the numbers 0 and 1, since `send` makes a string of each
    // parameter and a bool would become "true" or "false".
    static Value order(int item, int amount = 1, bool coupon = false, bool guided = false) {
        return object({{"item", item}, {"amount", amount}, {"isUsedCoupon", +coupon}, {"isNewBie", +guided}});
    }
    static Value draw(int position, bool coupon = false) {
        return object({{"item", 801}, {"pos", position}, {"isUsedCoupon", +coupon}});
    }
    int cash() { return profile()["cash"].asInt(); }
    std::vector<int> arenaStock() {
        return splitNumbers(send("user.get_dailyshop")["daily_shop"]["arena_items"].asString());
    }
};

TEST_F(Shop, RefusesWhatIsNotForSaleAndKeepsTheMoney) {
    const std::pair<Value, Code> cases[] = {
        {order(1602, 0), Code::BadRequest},       {order(1602, 100), Code::BadRequest},
        {order(801, 2), Code::BadRequest},        {order(7), Code::BadRequest},
        {order(1621), Code::NotAllowed},           // another day's sale
        {order(8005), Code::NotAllowed},           // a special offer before its time
        {order(640), Code::NotAllowed},            // for VIPs
        {order(401), Code::NotAllowed},            // for guild members
        {order(1602, 1, true), Code::NotAllowed},  // takes no coupon
        {order(802, 99), Code::NotEnoughCash},    {order(801, 1, false, true), Code{21601}},
    };
    const int before = cash();
    for (const auto& [parameters, code] : cases) EXPECT_EQ(codeOf("shop.buy", parameters), code) << toText(parameters);
    EXPECT_EQ(cash(), before);
}

TEST_F(Shop, ABagGivesWhatItShowsAndChargesFromTheSecondDraw) {
    // The nine slots are kept from the purchase to compare with the later draw. Positions count
    // from 0, so 9 is the first one outside the bag.
    const Value slots = send("shop.buy", order(801))["user"]["card_bag"]["info"]["801"];
    ASSERT_EQ(slots.size(), 9u);
    EXPECT_EQ(codeOf("shop.buy", order(801)), Code::NotAllowed);

    // Taken after the bag is bought, so only draws count from here. The first is free, the second
    // is paid with a coupon, prop 39, and the third costs 50.
    const int paid = cash();
    EXPECT_EQ(send("shop.draw_card", draw(4))["rewards"][0]["value"], slots[4][0]["value"]);
    EXPECT_EQ(codeOf("shop.draw_card", draw(4)), Code::NotAllowed);
    EXPECT_EQ(codeOf("shop.draw_card", draw(9)), Code::BadRequest);
    EXPECT_EQ(send("shop.draw_card", draw(5, true))["consumed_props"][0]["amount"], 39);
    EXPECT_EQ(cash(), paid);
    send("shop.draw_card", draw(6));
    EXPECT_EQ(cash(), paid - 50);

    send("shop.give_up", object({{"item", 801}}));
    EXPECT_EQ(codeOf("shop.draw_card", draw(7)), Code::NotAllowed);
}

TEST_F(Shop, TheGuidesBagIsFreeAndNoHeroFillsHalfOfIt) {
    withPlayer([](Player& player) { player.achievements()["newbie_flag"] = 0; });
    const int before = cash();
    std::map<int, int> copies;
    const Value reply = send("shop.buy", order(801, 1, false, true));
    // With at most two copies of a hero, four heroes would fill only eight of the nine slots,
    // hence the five or more different ones below.
    for (const Value& slot : reply["user"]["card_bag"]["info"]["801"]) ++copies[slot[0]["value"].asInt()];
    EXPECT_EQ(cash(), before);
    ASSERT_GE(copies.size(), 5u) << toText(reply);
    for (const auto& [card, count] : copies) EXPECT_LE(count, 2) << card;
}

TEST_F(Shop, DailyGoodsSellOnceAndARefreshDoesNotBringTheGiftBack) {
    constexpr int GIFT = 200;
    const auto stock = arenaStock();
    for (int item : {GIFT, stock.back()}) {
        EXPECT_EQ(codeOf("shop.buy", order(item)), Code::Ok);
        EXPECT_EQ(codeOf("shop.buy", order(item)), Code::NotAllowed);
    }
    EXPECT_EQ(send("shop.refresh_arena_shop")["daily_shop"]["arena_hasbuys"], key(GIFT));
    EXPECT_NE(arenaStock(), stock);

    stopClock(NOON + DAY);
    EXPECT_EQ(codeOf("shop.buy", order(GIFT)), Code::Ok);
}

TEST_F(Shop, TheFeaturedHeroComesByTheFifthTry) {
    stopClock(NOON + 3 * DAY);
    // Four failed tries are already on record, so this purchase is the fifth and must bring the
    // hero. Success sets the count back to 0.
    withPlayer([](Player& player) { player.state("user_shop")["tried_times"] = 4; });
    const Value reply = send("shop.buy", order(8005));
    EXPECT_EQ(reply["rewards"][0]["value"], 12450);
    EXPECT_EQ(reply["user_shop"]["tried_times"], 0);
}

TEST_F(Shop, AttemptsGetDearerAndComeBackForThatStageOnly) {
    // The list has one entry for each attempt made. A purchase takes out one entry of its own
    // stage, so one of the two 101-1-2 entries stays after the first. The second purchase costs 40
    // after 20, and the cash ends 60 lower.
    withPlayer([](Player& player) { player.daily()["elite_stages"] = "101-1-2,101-2-2,101-1-2"; });
    const Value stage = object({{"c", 101}, {"s", 1}, {"t", 2}});
    const int before = cash();
    EXPECT_EQ(send("campaign.buy_stage_admission", stage)["dailyinfo"]["elite_stages"], "101-2-2,101-1-2");
    EXPECT_EQ(send("campaign.buy_stage_admission", stage)["cash"], before - 20 - 40);
    EXPECT_EQ(send("user.get_all_infos")["stage_admission"][0]["buy_count"], 2);

    for (int price : {20, 20, 40}) EXPECT_EQ(send("shop.buy_energy")["cash_cost"], price);
}

}  // namespace
}  // namespace server
