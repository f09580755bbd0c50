/*
 * Follows a tournament between servers from the sign-up to the champion by moving the clock and
 * asking for the status. Each fight comes half an hour after its round opens, from 20:30 to the
 * final at 00:30, five in all. The status hands out record ids, which lead to the fight's record
 * and through it to the battle that can be watched. When the final is over, prizes go out by mail
 * and the champion can be given a flower.
 */
#include "devserver/core/Tables.h"
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

/// Wednesday noon: the sign-up closes at 20:00, and a round opens every hour from then on.
class CrossPVPTest : public ServerTest {
protected:
    CrossPVPTest() { logIn("veteran"); }
    Value status() { return send("crosspvp.get_pvp_status"); }
    static constexpr Time SIGN_UP_ENDS = NOON + 8 * HOUR;
};

TEST_F(CrossPVPTest, TheStatusMovesWithTheClockFromTheSignUpThroughTheRoundsToTheChampion) {
    EXPECT_EQ(status()["status"].asInt(), 3);
    // The countdown is a point in time and not a number of seconds left: first the end of the
    // sign-up, later the moment of the next fight.
    EXPECT_EQ(status()["count_down"].asInt64(), SIGN_UP_ENDS);
    const Value signedUp = send("crosspvp.sign_up_cross_server_pvp", object({{"s", "Солнечная опушка"}}));
    EXPECT_EQ(signedUp["status"].asInt(), 2);
    EXPECT_EQ(signedUp["context"]["self"]["server_name"].asString(), "Солнечная опушка");
    // A second sign-up is refused even under another server name.
    EXPECT_EQ(codeOf("crosspvp.sign_up_cross_server_pvp", object({{"s", "x"}})), Code::NotAllowed);

    stopClock(SIGN_UP_ENDS + MINUTE);
    const Value coming = status();
    ASSERT_EQ(coming["status"].asInt(), 7);
    EXPECT_EQ(coming["context"]["round"].asInt(), 12);
    EXPECT_TRUE(coming["context"]["oppo"].isObject());
    EXPECT_EQ(coming["count_down"].asInt64(), SIGN_UP_ENDS + 30 * MINUTE);
    // The team can be taken along until five minutes before the fight.
    EXPECT_EQ(codeOf("crosspvp.change_formation", object({{"s", "Солнечная опушка"}})), Code::Ok);
    // 20:26 is only four minutes before the fight at 20:30, so the team is now fixed.
    stopClock(SIGN_UP_ENDS + 26 * MINUTE);
    EXPECT_EQ(codeOf("crosspvp.change_formation", object({{"s", "Солнечная опушка"}})), Code::NotAllowed);

    stopClock(SIGN_UP_ENDS + 31 * MINUTE);
    const Value after = status();
    // The outcome of the fight is not fixed here, so either status may follow it.
    ASSERT_TRUE(after["status"].asInt() == 5 || after["status"].asInt() == 6) << after;
    ASSERT_EQ(after["pvp_rids"].size(), 1u);
    const Value records = send("crosspvp.get_pvp_records");
    ASSERT_EQ(records["records"].size(), 1u);
    EXPECT_EQ(records["records"][0]["record_id"], after["pvp_rids"][0]);
    EXPECT_GT(records["sign_up_id"].asInt(), 0);
    const Value fight = send("battle.fight_cross_pvp", object({{"r", after["pvp_rids"][0]}, {"is_champion", 0}}));
    EXPECT_TRUE(fight["battle"]["log"].isObject());
    // The player watches his own fight from his side, with his result, whichever of the two he was.
    const Value& record = records["records"][0];
    const bool first = record["player1"] == records["sign_up_id"];
    EXPECT_EQ(fight["name_btm"], record[first ? "info1" : "info2"]["name"]);
    EXPECT_EQ(fight["name_top"], record[first ? "info2" : "info1"]["name"]);
    // The record's is_won is told from the first player's side. If the player was second and
    // is_won is false, both sides of the second comparison are false, so it holds and his own log
    // must say "win".
    EXPECT_EQ(fight["battle"]["log"]["result"].asString() == "win", record["is_won"].asBool() == first);

    stopClock(SIGN_UP_ENDS + 5 * HOUR);
    const Value over = status();
    ASSERT_EQ(over["status"].asInt(), 8);
    EXPECT_TRUE(over["context"]["has_champion"].asBool());
    EXPECT_EQ(over["context"]["total_signup"].asInt(), 25);
    EXPECT_EQ(codeOf("crosspvp.present_flower"), Code::Ok);
    EXPECT_EQ(codeOf("crosspvp.present_flower"), Code::NotAllowed);
    EXPECT_EQ(status()["context"]["flowers"].asInt(), 1);
    EXPECT_TRUE(status()["context"]["has_present"].asBool());
    // The champion's fight is found by the flag alone, so the record id is sent as 0.
    EXPECT_TRUE(send("battle.fight_cross_pvp", object({{"r", 0}, {"is_champion", 1}}))["battle"].isObject());
}

TEST_F(CrossPVPTest, WhenTheFinalIsFoughtEveryEntrantHearsHowFarHeCameWithItsPrizeAndAFlowerIsThanked) {
    send("crosspvp.sign_up_cross_server_pvp", object({{"s", "Солнечная опушка"}}));
    const auto box = [this] { return send("mail.get_mails", object({{"max", 0}}))["mails"]; };
    // At midnight the final is still half an hour away. No prize is mailed before it, not even to
    // an entrant who is already out.
    stopClock(SIGN_UP_ENDS + 4 * HOUR);
    status();
    EXPECT_TRUE(box().empty());

    stopClock(SIGN_UP_ENDS + 5 * HOUR);
    const Value over = status();
    ASSERT_EQ(over["status"].asInt(), 8);
    const Value records = send("crosspvp.get_pvp_records");
    const int fights = static_cast<int>(records["records"].size());
    const bool champion = over["context"]["champion"]["record_id"] == records["sign_up_id"];
    // The number of the player's own fights tells how far he came. Five without the title means a
    // lost final and prize 2, four a lost semi-final and prize 3, fewer prize 4.
    const int prize = champion ? 1 : fights == 5 ? 2 : fights == 4 ? 3 : 4;
    // Asks once more after the end, to show that a further status does not send the prize again.
    status();
    Value mails = box();
    ASSERT_EQ(mails.size(), 1u);  // once
    EXPECT_EQ(mails[0]["type"].asInt(), 56);
    EXPECT_EQ(mails[0]["subject"].asString(), key(prize));
    EXPECT_EQ(parseJson(mails[0]["body"].asString()), object({{"record_id", prize}}));
    // The prize's row names a reward pack, and the pack's text gives the attachments. Reading both
    // from the tables keeps the test right when the prizes change.
    const Value expected = preview(parseRewards(
        tables::row("reward_packs WHERE reward_id = ?", tables::row("cross_pvp_configs WHERE id = ?", prize)["reward"])
            .text("reward")));
    EXPECT_EQ(mails[0]["attachments"], expected);

    send("crosspvp.present_flower");
    mails = box();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[1]["type"].asInt(), 57);
    // The thanks name the champion who got the flower, as the status showed him.
    EXPECT_EQ(parseJson(mails[1]["body"].asString()), object({{"name", over["context"]["champion"]["name"]}}));
    EXPECT_EQ(mails[1]["attachments"], preview({Reward::cash(100)}));
}

TEST_F(CrossPVPTest, WhoDidNotSignUpTakesNoPartAndTheControlCallSetsAnyStatus) {
    stopClock(SIGN_UP_ENDS + MINUTE);
    EXPECT_EQ(status()["status"].asInt(), 4);
    EXPECT_EQ(codeOf("crosspvp.sign_up_cross_server_pvp", object({{"s", "x"}})), Code::NotAllowed);
    // A forced status wins over the clock, which stands still through the loop, and each call
    // replaces the one before.
    for (int forced = 1; forced <= 8; ++forced) {
        api::control("crosspvp_status", object({{"status", forced}, {"user_id", userId}}));
        EXPECT_EQ(status()["status"].asInt(), forced);
    }
    // The loop ended on 8, the status that comes with a champion.
    EXPECT_EQ(status()["context"]["has_champion"].asBool(), true);

    logIn("novice");
    // Back at noon the sign-up is open again, yet the novice gets 1 where the veteran got 3.
    stopClock(NOON);
    EXPECT_EQ(status()["status"].asInt(), 1);
}

}  // namespace
}  // namespace server
