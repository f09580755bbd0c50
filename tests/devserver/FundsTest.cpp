/*
 * Checks two kinds of offer that are bought by the purchase control and then received by request:
 * growth funds and triggered gift packs. A fund of type 1 belongs to its buyer and pays by level,
 * and the fund of type 2 pays every player by the number of buyers. A gift pack goes through
 * trigger, purchase and receipt in that order, and the stopped clock decides whether it is still
 * in time. Purchases that the server refuses throw, while refused requests answer with a code.
 */
#include "tests/devserver/ServerTest.h"

#include "devserver/game/Hooks.h"

namespace server {
namespace {

using FundsTest = ServerTest;

void purchase(int userId, const char* product) {
    api::control("purchase", object({{"user_id", userId}, {"product_id", product}}));
}

// Gives the record as a copy, so the result outlives a temporary reply passed in. When no record
// has the type the result is a null value, whose canReceive would read as false, which is why one
// test checks isNull apart.
Value fundOf(const Value& reply, int type) {
    for (const Value& record : reply["user_growth_fund"])
        if (record["type"].asInt() == type) return record;
    return Value();
}

TEST_F(FundsTest, TheBoughtFundPaysEachStepThatTheLevelReachesOnce) {
    logIn("veteran");
    // A step is named by its row, the fund's type and the level it asks for. The server checks
    // that they belong together: row 2 with level 10 is a bad request further down.
    const Value step10 = object({{"record_id", 1}, {"t", 1}, {"e", 10}});
    const Value step60 = object({{"record_id", 6}, {"t", 1}, {"e", 60}});
    EXPECT_FALSE(fundOf(send("user.get_all_infos"), 1)["canReceive"].asBool());
    EXPECT_EQ(fundOf(send("growthfund.get_user_growth_funds"), 1).isNull(), false);
    // The record is there before the purchase, but nothing can be received from it until the fund
    // is bought.
    EXPECT_EQ(codeOf("growthfund.receive_growth_fund_rewards", step10), Code::NotAllowed);

    purchase(userId, "cardbattle.fund.ru");
    EXPECT_TRUE(send("user.get_all_infos")["growthFund"][0]["canReceive"].asBool());
    const int before = profile()["cash"].asInt();
    const Value reply = send("growthfund.receive_growth_fund_rewards", step10);
    ASSERT_EQ(reply["rc"].asInt(), 0);
    // The sum comes to 300, the same amount by which the stored cash must have risen.
    EXPECT_EQ(reply["rewards"][0]["value"].asInt(), 50 * 60 / 10);
    EXPECT_EQ(profile()["cash"].asInt(), before + 300);
    EXPECT_EQ(fundOf(reply, 1)["received"], array({10}));

    // Refused for two different reasons: step 10 is already in the received list, and step 60 is
    // above the player's level.
    EXPECT_EQ(codeOf("growthfund.receive_growth_fund_rewards", step10), Code::NotAllowed);
    EXPECT_EQ(codeOf("growthfund.receive_growth_fund_rewards", step60), Code::NotAllowed);  // level 50
    // A step that the table does not hold at that level.
    EXPECT_EQ(codeOf("growthfund.receive_growth_fund_rewards", object({{"record_id", 2}, {"t", 1}, {"e", 10}})),
              Code::BadRequest);
    // The fund is sold once.
    EXPECT_THROW(purchase(userId, "cardbattle.fund.ru"), std::exception);
}

TEST_F(FundsTest, TheServersFundCountsItsBuyersAndPaysEveryPlayer) {
    logIn("novice");
    // Kept for later, so that the purchase below can be seen to raise the count by one.
    const int buyers = send("growthfund.get_user_growth_fund", object({{"t", 2}}))["buy_fund_num"].asInt();
    EXPECT_EQ(buyers, 12);
    const Value first = object({{"record_id", 1}, {"t", 2}, {"e", 10}});
    const Value second = object({{"record_id", 2}, {"t", 2}, {"e", 50}});

    // Without a fund of its own a player claims the server's steps.
    EXPECT_TRUE(fundOf(send("growthfund.get_user_growth_funds"), 2)["canReceive"].asBool());
    const Value reply = send("growthfund.receive_growth_fund_rewards", first);
    ASSERT_EQ(reply["rc"].asInt(), 0);
    EXPECT_EQ(reply["rewards"][0]["type"].asInt(), Reward::Coin);
    // With 12 buyers the step of 10 is reached and the step of 50 is not. Once the first is taken
    // nothing is left to receive, so the flag falls back to false.
    EXPECT_FALSE(fundOf(reply, 2)["canReceive"].asBool());
    EXPECT_EQ(codeOf("growthfund.receive_growth_fund_rewards", first), Code::NotAllowed);
    EXPECT_EQ(codeOf("growthfund.receive_growth_fund_rewards", second), Code::NotAllowed);

    purchase(userId, "cardbattle.fund.ru");
    EXPECT_EQ(send("growthfund.get_user_growth_funds")["buy_fund_num"].asInt(), buyers + 1);
    // The player's own purchase made 13 buyers, still short of 50. The control moves the count far
    // enough for the second step, which was refused above.
    api::control("growth_fund_buyers", object({{"buyers", 50}}));
    EXPECT_EQ(codeOf("growthfund.receive_growth_fund_rewards", second), Code::Ok);
}

class GiftPackTest : public ServerTest {
protected:
    // Null until a first offer is triggered. After a pack is closed the record stays, with
    // trigger_time 0.
    Value pack() { return send("user.get_all_infos")["custom_gift_pack"]; }
    void trigger(int id) { api::control("custom_gift_pack_trigger", object({{"user_id", userId}, {"trigger", id}})); }
};

TEST_F(GiftPackTest, ABoughtPackIsReceivedOnceAndThenClosed) {
    logIn("veteran");
    EXPECT_TRUE(pack().isNull());
    trigger(1);
    // The offer reaches the client in the update part of the next reply, here one to an unrelated
    // request.
    const Value offered = send("user.get_profile")["update"]["custom_gift_pack"];
    EXPECT_EQ(offered["trigger_time"].asInt64(), NOON);
    EXPECT_EQ(offered["buy_time"].asInt(), 0);
    EXPECT_EQ(offered["profit"].asInt(), 450);
    // Offered but not bought, so there is nothing to receive yet.
    EXPECT_EQ(codeOf("custom_gift_pack.custom_gift_pack_receive"), Code::NotAllowed);

    // Rule 2 costs five: the pack of another price is not sold.
    EXPECT_THROW(purchase(userId, "cardbattle.gift1.ru"), std::exception);
    purchase(userId, "cardbattle.gift5.ru");
    const Value bought = send("user.get_profile")["update"]["custom_gift_pack"];
    EXPECT_EQ(bought["buy_time"].asInt64(), NOON);
    EXPECT_THROW(purchase(userId, "cardbattle.gift5.ru"), std::exception);

    const Value reply = send("custom_gift_pack.custom_gift_pack_receive");
    ASSERT_EQ(reply["rc"].asInt(), 0);
    EXPECT_EQ(reply["rewards"].size(), 5u);  // each of the two heroes has an entry
    EXPECT_FALSE(reply.isMember("expired"));
    // Receipt closes the pack by clearing trigger_time, while last_trigger_time keeps the moment
    // of the offer.
    EXPECT_EQ(reply["custom_gift_pack"]["trigger_time"].asInt(), 0);
    EXPECT_EQ(reply["custom_gift_pack"]["last_trigger_time"].asInt64(), NOON);
    EXPECT_EQ(codeOf("custom_gift_pack.custom_gift_pack_receive"), Code::NotAllowed);
}

TEST_F(GiftPackTest, APackReceivedTooLateComesByMail) {
    logIn("veteran");
    trigger(2);
    purchase(userId, "cardbattle.gift1.ru");
    // One tick past two hours after the offer, the paid pack counts as expired. Its contents are
    // not lost: the reply has no rewards, and the newest mail carries them as attachments.
    stopClock(NOON + 2 * HOUR + 1);
    const Value reply = send("custom_gift_pack.custom_gift_pack_receive");
    ASSERT_EQ(reply["rc"].asInt(), 0);
    EXPECT_TRUE(reply["expired"].asBool());
    EXPECT_FALSE(reply.isMember("rewards"));
    const Value mails = send("mail.get_mails")["mails"];
    // Must stop the test on an empty list, since size() - 1 would wrap around and the index below
    // would be meaningless.
    ASSERT_FALSE(mails.empty());
    const Value& mail = mails[mails.size() - 1];
    EXPECT_EQ(mail["type"].asInt(), 100);
    EXPECT_EQ(mail["attachments"].size(), 3u);
}

TEST_F(GiftPackTest, AnOfferComesAtItsLevelOrAfterTheThirdLossOfADayAndOnceADay) {
    logIn("novice");
    // The player is put at level 39 and then gains the whole experience gap of that level, so the
    // rise that brings the offer is made by gainExp itself.
    withPlayer([](Player& player) {
        player.profile()["level"] = 39;
        player.gainExp(tables::level(39)["exp_gap"]);
    });
    EXPECT_EQ(pack()["trigger_id"].asInt(), 1);

    // The next day a pack that ran out unbought is closed, and a bad day brings the offer of its level.
    stopClock(NOON + DAY);
    EXPECT_EQ(pack()["trigger_time"].asInt(), 0);
    for (int loss = 1; loss <= 3; ++loss) {
        withPlayer([](Player& player) { OnRunLost::run(player); });
        // The comparison expects no offer after losses 1 and 2, and one after loss 3.
        EXPECT_EQ(pack()["trigger_time"].asInt64() != 0, loss == 3) << loss;
    }
    EXPECT_EQ(pack()["trigger_id"].asInt(), 4);  // the offer for players of 35 and more
    // Kept whole, so that one more loss at 15:00 on the same day can be shown to leave the offer
    // and its times untouched.
    const Value second = pack();
    stopClock(NOON + DAY + 3 * HOUR);
    withPlayer([](Player& player) { OnRunLost::run(player); });
    EXPECT_EQ(pack(), second);
}

}  // namespace
}  // namespace server
