/*
 * Exercises mounts (training, breakthrough, inheritance, breaking down), the two lesson fights and
 * the fairyland run. The fixture reads mounts, props and the run afresh from the server, so a test
 * takes its values before a request and compares them with the reply or a second reading. Where a
 * fairyland test needs a given floor or outcome, api::control sets it in place of playing up to
 * it.
 */
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

constexpr int STONE = 102, BREAKTHROUGH_STONE = 103, TICKET = 104;

class Mounts : public ServerTest {
protected:
    Mounts() { logIn("veteran"); }

    Value mounts() { return send("user.get_all_infos")["mounts"]; }
    /// The veteran's mount of that kind, the first one if there are several.
    Value mountOf(int mountId) {
        // Gives back a copy taken at this moment: later requests do not change it, so a test can
        // hold the old level against the new one.
        for (const Value& mount : mounts())
            if (mount["mount_id"].asInt() == mountId) return mount;
        // A null value means that no mount of this kind is left, which the tests use to show that
        // one was used up.
        return Value();
    }
    int propCount(int propId) {
        int count = 0;
        withPlayer([&](Player& player) { count = player.propCount(propId); });
        return count;
    }
    Value fairyland() { return send("user.get_all_infos")["fairyland"]; }
};

TEST_F(Mounts, TrainingSpendsAStoneATimeAndReportsEachOutcome) {
    const Value mount = mountOf(8004);
    const int stones = propCount(STONE);
    // A batch_count of 0 is a single training and takes one stone.
    const Value once = send("mount.mount_train", object({{"rid", mount["record_id"]}, {"batch_count", 0}}));
    ASSERT_EQ(once["rc"], 0);
    EXPECT_EQ(once["user_prop"]["amount"], stones - 1);
    EXPECT_EQ(once["user_mount"]["level"].asInt() - mount["level"].asInt(), once["level_change"].asInt());

    const Value batch = send("mount.mount_train", object({{"rid", mount["record_id"]}, {"batch_count", 20}}));
    // One stone for the single training and 20 for the batch.
    EXPECT_EQ(batch["user_prop"]["amount"], stones - 21);
    const std::vector<int> counts = splitNumbers(batch["level_change_detail"].asString());
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts[0] + counts[1] + counts[2], 20);
    // The detail counts trainings by outcome: the first number raised the level, the last lowered
    // it and the middle one left it alone. For example, "8,7,5" is 20 trainings and a change of 3.
    EXPECT_EQ(batch["level_change"].asInt(), counts[0] - counts[2]);

    // This is the count from before the 21 were spent, so the batch asks for 21 more than are
    // left. It is refused whole: no stone is taken for a part of it.
    EXPECT_EQ(codeOf("mount.mount_train", object({{"rid", mount["record_id"]}, {"batch_count", stones}})),
              Code::NotAllowed);
    EXPECT_EQ(propCount(STONE), stones - 21);
}

TEST_F(Mounts, ABreakthroughNeedsSpeedAndStones) {
    const Value fast = mountOf(8008);  // level 22: past the five-star speed
    const Value slow = mountOf(8001);
    const int stones = propCount(BREAKTHROUGH_STONE);
    EXPECT_EQ(codeOf("mount.mount_breakthrough", object({{"rid", slow["record_id"]}})), Code::NotAllowed);
    const Value reply = send("mount.mount_breakthrough", object({{"rid", fast["record_id"]}}));
    ASSERT_EQ(reply["rc"], 0);
    EXPECT_EQ(reply["user_mount"]["bkth_level"], 1);
    // The stones were counted before the slow mount's attempt, so a drop of just 2 also shows that
    // the refusal cost nothing.
    EXPECT_EQ(reply["user_prop"]["amount"], stones - 2);
}

TEST_F(Mounts, InheritanceMovesTheLevelAndUsesUpTheSource) {
    const Value source = mountOf(8006);  // level 14, free
    const Value target = mountOf(8002);  // level 1
    const int coins = profile()["coin"].asInt();
    // The level and the price that the client sends are not believed.
    const Value reply = send("mount.mount_inherit", object({{"inheritrecordId", source["record_id"]},
                                                            {"inheritedrecordId", target["record_id"]},
                                                            {"level", 99},
                                                            {"cost", 1}}));
    ASSERT_EQ(reply["rc"], 0);
    // The level comes from the source's own 14, not the 99 sent, and the price below is 10000, not
    // 1.
    EXPECT_EQ(reply["user_mount"]["level"], 14);
    EXPECT_EQ(reply["user"]["coin"], coins - 10000);
    EXPECT_TRUE(mountOf(8006).isNull());

    const Value ridden = mountOf(8008);
    // A mount into itself, the main team's mount as the source, and a mount into the target that
    // has just reached level 14. Only a refusal is asked for, not a certain code.
    const Value cases[] = {
        object({{"inheritrecordId", target["record_id"]}, {"inheritedrecordId", target["record_id"]}}),
        object({{"inheritrecordId", ridden["record_id"]}, {"inheritedrecordId", mountOf(8003)["record_id"]}}),
        object({{"inheritrecordId", mountOf(8003)["record_id"]}, {"inheritedrecordId", target["record_id"]}}),
    };
    for (const Value& parameters : cases) EXPECT_NE(codeOf("mount.mount_inherit", parameters), Code::Ok);
}

TEST_F(Mounts, BreakingDownGivesStonesButSparesTheMainTeamsMounts) {
    const Value ridden = mountOf(8008);
    EXPECT_EQ(codeOf("mount.mount_break_down", object({{"m", ridden["record_id"]}})), Code::NotAllowed);

    const int stones = propCount(STONE);
    // One request takes several record ids, joined by commas.
    const std::string both = key(mountOf(8003)["record_id"].asInt()) + "," + key(mountOf(8005)["record_id"].asInt());
    const Value reply = send("mount.mount_break_down", object({{"m", both}}));
    ASSERT_EQ(reply["rc"], 0);
    EXPECT_GE(reply["gainStoneNum"].asInt(), 2);
    // The yield is not fixed, so the new total is checked against the gain that the reply reports.
    EXPECT_EQ(reply["user_prop"]["amount"], stones + reply["gainStoneNum"].asInt());
    EXPECT_TRUE(mountOf(8003).isNull());
    EXPECT_TRUE(mountOf(8005).isNull());
}

TEST_F(Mounts, TheLessonsFightsAreWonAndTellSpeeds) {
    for (const int wave : {1, 2}) {
        const Value battle = send("battle.simulate_mount_battle", object({{"w", wave}}))["battle"];
        EXPECT_EQ(battle["type"], 6);
        EXPECT_EQ(battle["log"]["result"], "win");
    }
    // The lesson has just the waves 1 and 2.
    EXPECT_EQ(codeOf("battle.simulate_mount_battle", object({{"w", 3}})), Code::BadRequest);
}

TEST_F(Mounts, AFairylandRunClimbsFloorByFloorAndEndsWithADefeat) {
    const int tickets = propCount(TICKET);
    EXPECT_EQ(codeOf("battle.fight_fairyland"), Code::NotAllowed);
    const Value entered = send("user.enter_fairy_land");
    ASSERT_EQ(entered["rc"], 0);
    // Entering costs one ticket; fighting before that was refused because no run was open.
    EXPECT_EQ(entered["amount"], tickets - 1);
    EXPECT_EQ(entered["fairyland"]["status"], 1);
    EXPECT_EQ(codeOf("user.enter_fairy_land"), Code::NotAllowed);

    // Puts the run in the middle of a floor with its fight won, so the rest does not hang on how
    // strong the veteran is. The status then goes from 2 to 3 when get_next_floor accepts the win,
    // and back to 1 on floor 2 after the search.
    api::control("fairyland", object({{"user_id", userId}, {"status", 2}, {"legion", 3}, {"won", true}}));
    const Value fight = send("battle.fight_fairyland");
    EXPECT_EQ(fight["battle"]["type"], 7);
    EXPECT_EQ(send("battle.fight_fairyland")["battle"], fight["battle"]);  // a resumed fight is the same
    const Value next = send("user.get_next_floor");
    EXPECT_FALSE(next["is_lost"].asBool());
    EXPECT_EQ(next["fairyland"]["status"], 3);
    const Value searched = send("user.search_fairyland");
    EXPECT_GE(searched["rewards"].size(), 1u);
    EXPECT_EQ(searched["fairyland"]["floor"], 2);
    EXPECT_EQ(searched["fairyland"]["status"], 1);

    // The same step with a lost fight: get_next_floor now ends the run with status 0.
    api::control("fairyland", object({{"user_id", userId}, {"status", 2}, {"legion", 1}, {"won", false}}));
    const Value lost = send("user.get_next_floor");
    EXPECT_TRUE(lost["is_lost"].asBool());
    EXPECT_EQ(lost["fairyland"]["status"], 0);
    // Read again from the load, to show that the end was stored and not just reported.
    EXPECT_EQ(fairyland()["status"], 0);
}

TEST_F(Mounts, TheLastFloorsSearchEndsTheRunAndLeavingEndsItToo) {
    send("user.enter_fairy_land");
    EXPECT_EQ(send("user.exit_fairy_land")["fairyland"]["status"], 0);
    // The first exit closed the run, so there is nothing left to leave.
    EXPECT_EQ(codeOf("user.exit_fairy_land"), Code::NotAllowed);

    // Status 3 is a floor won and ready to be searched. On floor 1 the search led to the next
    // floor with status 1; on floor 20 it closes the run with 0.
    api::control("fairyland", object({{"user_id", userId}, {"floor", 20}, {"status", 3}}));
    EXPECT_EQ(send("user.search_fairyland")["fairyland"]["status"], 0);
}

}  // namespace
}  // namespace server
