/*
 * Checks the legend event from the weekly phases to the duel, its prizes and its records, using
 * the requests that a client sends. Each test starts in a veteran's session and mostly sets the
 * phase, and with it the challenger, through api::control, so that it need not wait for the
 * calendar. A duel takes two steps: duel() starts the fight and campaign.commit settles it.
 * Requests act for the account whose signature is set, which lets one test switch between two
 * players.
 */
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

class Legend : public ServerTest {
protected:
    Legend() { logIn("veteran"); }

    Value status() { return send("activity.get_legend_status"); }
    // Only starts the fight. The duel counts as over once campaign.commit has been sent.
    Value duel() {
        return send("campaign.start", object({{"c", 99}, {"s", 1}, {"t", 5}, {"f", 0}, {"fpos", 0}, {"band", band()}}));
    }
    std::string band() {
        const Value formation = send("user.get_all_infos")["formation"];
        std::string text;
        // Slots are numbered from 1, and all six are written in order, with a comma before each
        // but the first.
        for (int slot = 1; slot <= 6; ++slot)
            text += (slot > 1 ? "," : "") + formation["slot" + std::to_string(slot)].asString();
        return text;
    }
};

TEST_F(Legend, ThePhaseFollowsTheWeekAndEndsAhead) {
    // Wednesday is in the qualification, Friday in the cheering, Sunday the duel's day.
    const std::pair<Time, int> days[] = {{NOON, 1}, {NOON + 2 * DAY, 2}, {NOON + 3 * DAY, 2}, {NOON + 4 * DAY, 3}};
    for (const auto& [time, phase] : days) {
        stopClock(time);
        const Value reply = status();
        EXPECT_EQ(reply["status"].asInt(), phase) << time;
        EXPECT_GT(reply["end_time"].asInt64(), time);
        // The challenger is named from the cheering on, and not while the qualification still
        // runs.
        EXPECT_EQ(reply.isMember("challenger"), phase != 1) << time;
    }
    // The clock goes back first, since the 60 seconds set below count from the current time.
    stopClock(NOON);
    api::control("legend_phase", object({{"status", 3}, {"seconds", 60}}));
    EXPECT_EQ(status()["status"].asInt(), 3);
    EXPECT_EQ(status()["end_time"].asInt64(), NOON + 60);
    // One second past the forced phase's end the calendar rules again, and NOON lies in the
    // qualification.
    stopClock(NOON + 61);
    EXPECT_EQ(status()["status"].asInt(), 1);
}

TEST_F(Legend, EveryPlayerCheersOnceAndOnlyWhileTheCheeringLasts) {
    EXPECT_EQ(codeOf("activity.cheer_for_legend_challenger"), Code::NotAllowed);
    api::control("legend_phase", object({{"status", 2}}));
    const Value before = status();
    EXPECT_FALSE(before["has_cheered"].asBool());
    const Value cheer = send("activity.cheer_for_legend_challenger");
    ASSERT_EQ(cheer["rc"], 0);
    // The cheer's reply foretells the raised modifier, and the status read afterwards must show
    // the same value.
    EXPECT_GT(cheer["fake_mod"].asDouble(), before["mod"].asDouble());
    const Value after = status();
    EXPECT_TRUE(after["has_cheered"].asBool());
    EXPECT_EQ(after["cRank"]["cheers"].asInt(), before["cRank"]["cheers"].asInt() + 1);
    EXPECT_EQ(after["mod"], cheer["fake_mod"]);
    // The cheering still lasts, so this refusal comes from the first cheer and not from the phase.
    EXPECT_EQ(codeOf("activity.cheer_for_legend_challenger"), Code::NotAllowed);
}

TEST_F(Legend, TheRanksPutTheMostBadgesFirst) {
    const Value reply = send("activity.get_legend_ranks");
    ASSERT_GT(reply["ranks"].size(), 1u);
    EXPECT_EQ(reply["status"].asInt(), 1);
    for (Value::ArrayIndex i = 0; i < reply["ranks"].size(); ++i) {
        EXPECT_EQ(reply["ranks"][i]["legend_rank"].asUInt(), i + 1);
        if (i > 0) {
            // Equal badges are allowed side by side, while the rank numbers still run on from 1
            // without gaps.
            EXPECT_LE(reply["ranks"][i]["legend_badge"].asInt(), reply["ranks"][i - 1]["legend_badge"].asInt());
        }
    }
    api::control("legend_phase", object({{"status", 2}, {"challenger", 1}}));
    EXPECT_EQ(status()["cRank"]["user_id"], profile()["user_id"]);
}

TEST_F(Legend, OnlyTheChallengerFightsTheLegendAndOnlyOnce) {
    EXPECT_EQ(send("activity.get_legend_records")["records"].size(), 0u);
    api::control("legend_phase", object({{"status", 2}, {"challenger", 1}}));
    // Being the challenger is not enough while the cheering lasts.
    EXPECT_EQ(duel()["rc"].asInt(), int(Code::NotAllowed));
    api::control("legend_phase", object({{"status", 3}, {"challenger", 1}}));
    ASSERT_EQ(duel()["rc"], 0);
    // Won or lost, the duel is over.
    const Value commit = send("campaign.commit", object({{"isManualQuit", 0}}));
    ASSERT_EQ(commit["rc"], 0);
    EXPECT_TRUE(status()["cRank"]["is_challenge_over"].asBool());
    // Phase and challenger are unchanged, so only the finished duel can be the reason.
    EXPECT_EQ(duel()["rc"].asInt(), int(Code::NotAllowed));
}

// A cheerer's prize comes by letter, to be taken from it, so that the game counts it as it does every letter's.
TEST_F(Legend, TheChallengersVictoryPaysEachCheererByLetter) {
    logIn("veteran");
    // Both values are copied because the next logIn replaces them.
    const std::string cheerer = signature;
    const int cheererId = userId;
    logIn("veteran");
    const std::string challenger = signature;
    const std::string challengerName = profile()["nickname"].asString();
    api::control("legend_phase", object({{"status", 2}, {"challenger", 1}, {"user_id", userId}}));
    // Switches the session only. userId stays the challenger's, which the later legend_phase call
    // relies on, so the cheerer's mail is fetched with cheererId.
    signature = cheerer;
    ASSERT_EQ(send("activity.cheer_for_legend_challenger")["rc"], 0);
    // Taken after the cheer, so the comparison below covers the victory alone.
    const Value before = profile();

    signature = challenger;
    api::control("legend_phase", object({{"status", 3}, {"user_id", userId}}));
    ASSERT_EQ(duel()["rc"], 0);
    ASSERT_EQ(send("campaign.commit", object({{"isManualQuit", 0}}))["rc"], 0);
    ASSERT_EQ(send("activity.get_legend_records")["records"].size(), 1u);  // won

    signature = cheerer;
    // The victory itself pays nothing into the account; the prize waits in the letter until it is
    // claimed.
    EXPECT_EQ(profile()["coin"], before["coin"]);
    EXPECT_EQ(profile()["cash"], before["cash"]);
    const Value letters = api::control("get", object({{"user_id", cheererId}, {"state", "mails"}}))["value"];
    ASSERT_EQ(letters.size(), 1u);
    const Value& letter = letters[0];
    EXPECT_EQ(letter["type"].asInt(), 45);
    // The body is JSON text inside a string and needs parsing of its own. If that fails, the null
    // value makes the checks below fail without stopping the test.
    const Value body = parseJson(letter["body"].asString()).value_or(Value());
    EXPECT_EQ(body["won_round"].asInt(), 3);
    EXPECT_EQ(body["name"].asString(), challengerName);
    EXPECT_EQ(body["cash"].asInt(), 1900);  // the three stages' cash together
    ASSERT_EQ(letter["attachments"].size(), 1u);
    EXPECT_EQ(letter["attachments"][0]["type"].asInt(), 11);
    EXPECT_EQ(letter["attachments"][0]["value"].asInt(), 1900);
    const Value claimed = send("mail.claim_mail", object({{"m", letter["mail_id"]}}));
    ASSERT_EQ(claimed["rc"], 0);
    EXPECT_EQ(profile()["cash"].asInt(), before["cash"].asInt() + 1900);
}

TEST_F(Legend, ForgottenRecordsLeaveTheFirstOnesAndTheAccountsLoadCarriesThoseThatStay) {
    // Without records the field is an empty array, not null.
    EXPECT_EQ(send("user.get_all_infos")["legend_records"], Value(Json::arrayValue));
    for (int record = 0; record < 3; ++record) api::control("legend_record", object({{"user_id", userId}}));
    const Value all = send("activity.get_legend_records")["records"];
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(send("user.get_all_infos")["legend_records"], all);
    // Of the three records the one with id 1 stays, so keep counts from the oldest.
    api::control("legend_forget", object({{"keep", 1}}));
    const Value records = send("activity.get_legend_records")["records"];
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["record_id"].asInt(), 1);
    EXPECT_EQ(send("user.get_all_infos")["legend_records"], records);
    api::control("legend_forget", object({{"keep", 0}}));
    EXPECT_EQ(send("activity.get_legend_records")["records"].size(), 0u);
}

}  // namespace
}  // namespace server
