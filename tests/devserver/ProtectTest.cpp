/*
 * Tests the daily protection: a signing opens the day's raids, a raid may leave a gift that must
 * be claimed before the next one, and three days signed in a row earn an award. The fixture logs
 * in as the veteran, whose formation fights the raids. Where chance or several days would be
 * needed, api::control sets the raids, the gift or the days directly.
 */
#include "devserver/game/Formation.h"
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

class ProtectTest : public ServerTest {
protected:
    ProtectTest() { logIn("veteran"); }
    static Code code(const Value& reply) { return Code{reply["rc"].asInt()}; }

    Value daily() {
        Value record;
        withPlayer([&](Player& player) { record = player.daily(); });
        return record;
    }
    // Raids with the player's current formation, sent as the slots' card ids joined by commas. The
    // formation is read in its own withPlayer call, which ends before the request is sent.
    Value raid(int legion) {
        std::string band;
        withPlayer([&](Player& player) {
            for (const int slot : slotsOf(player.formation())) band += (band.empty() ? "" : ",") + key(slot);
        });
        return send("battle.drift_enemy", object({{"legion_id", legion}, {"band", band}}));
    }
};

// A raid before the signing is refused. The signing grants three raids and starts the run at one
// day, which is too short for the award.
TEST_F(ProtectTest, ASigningOpensTheDaysRaidsOnceADay) {
    EXPECT_EQ(code(raid(701)), Code::NotAllowed);
    const Value signed_ = send("user.protect_tina");
    ASSERT_EQ(code(signed_), Code::Ok);
    EXPECT_EQ(signed_["daily"]["is_protection"].asInt(), 1);
    EXPECT_EQ(signed_["daily"]["protect_counts"].asInt(), 3);
    EXPECT_EQ(signed_["achievements"]["continuous_protect_days"].asInt(), 1);
    EXPECT_EQ(signed_["daily"]["protection_award"].asInt(), 0);
    EXPECT_EQ(codeOf("user.protect_tina"), Code::ClaimedToday);
    EXPECT_EQ(send("user.refresh_protect_data")["daily"]["is_protection"].asInt(), 1);
}

// The raids go in order: 702 is a bad request while 701 is due, and the first raid lowers the
// count from 3 to 2.
TEST_F(ProtectTest, EachRaidWaitsForItsCoolDownAndItsOwnRogues) {
    send("user.protect_tina");
    EXPECT_EQ(code(raid(702)), Code::BadRequest);
    const Value first = raid(701);
    ASSERT_EQ(code(first), Code::Ok);
    EXPECT_TRUE(first["battle"].isMember("log"));
    EXPECT_EQ(first["daily"]["protect_counts"].asInt(), 2);
    // A raid may or may not leave a gift, so both outcomes are accepted. Either way no gift is
    // left after this block, which the refusal below relies on.
    if (first["daily"]["is_drift"].asInt() == 1) {
        // A gift waits: no raid until it is claimed, and then the raid's coins come with it.
        EXPECT_EQ(code(raid(702)), Code::NotAllowed);
        const int coins = profile()["coin"].asInt();
        const Value claimed = send("user.receive_gift_enemy");
        ASSERT_EQ(code(claimed), Code::Ok);
        EXPECT_EQ(claimed["rewards"][0]["type"].asInt(), 12);
        EXPECT_EQ(claimed["rewards"][0]["value"].asInt(), 2000);
        EXPECT_EQ(claimed["daily"]["is_drift"].asInt(), 0);
        EXPECT_GE(profile()["coin"].asInt(), coins + 2000);
    }
    EXPECT_EQ(codeOf("user.receive_gift_enemy"), Code::NotAllowed);
    // The second raid comes half an hour after the first.
    EXPECT_EQ(code(raid(702)), Code::NotAllowed);
    // The clock stood at noon during the first raid, so exactly thirty minutes are enough.
    stopClock(NOON + 30 * MINUTE);
    EXPECT_EQ(code(raid(702)), Code::Ok);
}

TEST_F(ProtectTest, AGiftIsPaidOnceWithTheCoinsOfItsRaid) {
    send("user.protect_tina");
    // Sets one raid as done and a gift as waiting, so the test does not depend on chance. The
    // coins come first in the claim, followed by the gift's own reward of type 3 and value 106.
    api::control("protect", object({{"user_id", userId}, {"raids", 1}, {"gift", "3,106"}}));
    const Value claimed = send("user.receive_gift_enemy");
    ASSERT_EQ(code(claimed), Code::Ok);
    ASSERT_EQ(claimed["rewards"].size(), 2u);
    EXPECT_EQ(claimed["rewards"][0]["value"].asInt(), 3000);  // the second raid's coins
    EXPECT_EQ(claimed["rewards"][1]["type"].asInt(), 3);
    EXPECT_EQ(claimed["rewards"][1]["value"].asInt(), 106);
    EXPECT_EQ(codeOf("user.receive_gift_enemy"), Code::NotAllowed);
}

TEST_F(ProtectTest, DaysInARowEarnTheAwardOnceAndAMissedDayBreaksTheRun) {
    EXPECT_EQ(codeOf("user.protect_award"), Code::NotAllowed);
    // Two earlier days and today's signing make the three that the award needs.
    api::control("protect", object({{"user_id", userId}, {"days", 2}}));
    const Value signed_ = send("user.protect_tina");
    EXPECT_EQ(signed_["achievements"]["continuous_protect_days"].asInt(), 3);
    EXPECT_EQ(signed_["daily"]["protection_award"].asInt(), 1);

    // The award waits over midnight.
    stopClock(NOON + DAY);
    EXPECT_EQ(send("user.refresh_protect_data")["daily"]["protection_award"].asInt(), 1);
    const Value award = send("user.protect_award");
    ASSERT_EQ(code(award), Code::Ok);
    EXPECT_EQ(award["rewards"][0]["type"].asInt(), 11);
    EXPECT_EQ(award["fakeReards"].size(), 3u);
    // Claiming the award sets the run back to 0, so a second claim is refused.
    EXPECT_EQ(award["achievements"]["continuous_protect_days"].asInt(), 0);
    EXPECT_EQ(codeOf("user.protect_award"), Code::NotAllowed);

    // The two days are counted up to the day after the first noon. The clock then jumps two days
    // ahead, which leaves one day unsigned, and a mere refresh shows the run as broken.
    api::control("protect", object({{"user_id", userId}, {"days", 2}}));
    stopClock(NOON + 3 * DAY);
    EXPECT_EQ(send("user.refresh_protect_data")["achievements"]["continuous_protect_days"].asInt(), 0);
}

}  // namespace
}  // namespace server
