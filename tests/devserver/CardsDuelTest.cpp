/*
 * Drives a cards duel from the deal to its settlement: a start, up to five rounds, a commit or a
 * leave, and after a win the choice of one shared chest. The stored status steers it: 0 is no
 * duel, 1 dealt, 2 under way, 3 won, 4 lost and 5 a settled win whose chests are open. The day's
 * count of duels and the player's cash decide whether a start is free, paid or refused. The
 * helpers read and write this state directly, so a case can begin at a decided duel without
 * fighting one.
 */
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

class CardsDuelTest : public ServerTest {
protected:
    CardsDuelTest() { logIn("veteran"); }
    static Code code(const Value& reply) { return Code{reply["rc"].asInt()}; }

    int cash() { return profile()["cash"].asInt(); }
    void setCash(int sum) {
        withPlayer([sum](Player& player) { player.profile()["cash"] = sum; });
    }
    // The count is of duels already started today, so 3 makes the next one the first that is paid.
    void setPlayedToday(int count) {
        withPlayer([count](Player& player) { player.daily()["duel_count"] = count; });
    }

    /// Fights rounds with the first free slots until the duel is decided; answers the last reply.
    Value fightToTheEnd() {
        Value reply;
        for (int round = 1; round <= 5; ++round) {
            const Value duel = record();
            // Status 3 or 4 can come before the fifth round, and a further round would then fail
            // the check below. If the duel was decided on entry, nothing is fought and the answer
            // is a null value.
            if (duel["status"].asInt() >= 3) break;
            reply = send("battle.duel", object({{"a", firstFree(duel, 0)}, {"d", firstFree(duel, 1)}, {"r", round}}));
            EXPECT_EQ(code(reply), Code::Ok) << round;
        }
        return reply;
    }
    // Copies the duel out of the stored player, so a test sees the server's own state and not a
    // reply. The copy does not follow later rounds.
    Value record() {
        Value duel;
        withPlayer([&](Player& player) { duel = player.state("cards_duel"); });
        return duel;
    }
    // Round keys count slots from 1 and requests count them from 0, hence the slot - 1. After
    // rounds "2-4" and "1-1", side 0 has used slots 1 and 2 and gets 2, while side 1 has used 4
    // and 1 and gets 1. The answer is -1 when all five have fought.
    static int firstFree(const Value& duel, int side) {
        for (int slot = 1; slot <= 5; ++slot) {
            bool played = false;
            for (const std::string& round : duel["round_results"].getMemberNames())
                played |= toNumber(split(round, '-')[side]) == slot;
            if (!played) return slot - 1;
        }
        return -1;
    }
    // Changes the status alone and leaves the cards and rounds as they are. A duel must have been
    // started first for the settlement to have something to settle.
    void decide(bool won) {
        withPlayer([won](Player& player) { player.state("cards_duel")["status"] = won ? 3 : 4; });
    }
};

TEST_F(CardsDuelTest, TheFreeDuelsCostNothingAndThePaidOnesFollowThePriceList) {
    // Three free duels and seven paid ones, whose list of prices repeats its last.
    const struct {
        int played;
        int price;
    } cases[] = {{0, 0}, {2, 0}, {3, 10}, {4, 20}, {9, 100}};
    for (const auto& [played, price] : cases) {
        // Clears the duel that the case before left open, which would otherwise refuse the new
        // start.
        withPlayer([](Player& player) { player.state("cards_duel") = object({{"status", 0}}); });
        setPlayedToday(played);
        setCash(500);
        const Value reply = send("user.start_cards_duel");
        ASSERT_EQ(code(reply), Code::Ok) << played;
        // With 3 played the price is 10 and 490 remain. With 9 played it is the last price of the
        // list, 100, and 400 remain.
        EXPECT_EQ(reply["user_cash"].asInt(), 500 - price) << played;
        EXPECT_EQ(reply["duel_count"].asInt(), played + 1);
        EXPECT_EQ(reply["cards_duel"]["status"].asInt(), 1);
        EXPECT_EQ(reply["cards_duel"]["attackers"].size(), 5u);
        EXPECT_EQ(reply["cards_duel"]["defenders"].size(), 5u);
        // What was paid must not appear in the duel that the client receives.
        EXPECT_FALSE(reply["cards_duel"].isMember("paid"));
    }
}

TEST_F(CardsDuelTest, WithoutCashOrDuelsLeftNothingIsDealtAndADuelUnderWayCannotBeRestarted) {
    // The fourth duel costs 10, so 5 is too little. The refusal must leave both the duel and the
    // cash as they were.
    setPlayedToday(3);
    setCash(5);
    EXPECT_EQ(codeOf("user.start_cards_duel"), Code::NotEnoughCash);
    EXPECT_EQ(record()["status"].asInt(), 0);
    EXPECT_EQ(cash(), 5);

    // Ten uses up the three free and the seven paid duels. The cash is ample, so only the count
    // can be the reason.
    setPlayedToday(10);
    setCash(500);
    EXPECT_EQ(codeOf("user.start_cards_duel"), Code::NotAllowed);

    setPlayedToday(0);
    ASSERT_EQ(codeOf("user.start_cards_duel"), Code::Ok);
    EXPECT_EQ(codeOf("user.start_cards_duel"), Code::NotAllowed);
}

TEST_F(CardsDuelTest, RoundsAreFoughtInOrderAndTheLastOneCanBeAskedForAgain) {
    ASSERT_EQ(codeOf("user.start_cards_duel"), Code::Ok);
    // Not the next round, a slot out of range.
    EXPECT_EQ(code(send("battle.duel", object({{"a", 0}, {"d", 0}, {"r", 2}}))), Code::BadRequest);
    EXPECT_EQ(code(send("battle.duel", object({{"a", 5}, {"d", 0}, {"r", 1}}))), Code::BadRequest);

    const Value first = send("battle.duel", object({{"a", 1}, {"d", 3}, {"r", 1}}));
    ASSERT_EQ(code(first), Code::Ok);
    EXPECT_EQ(first["duel"]["status"].asInt(), 2);
    EXPECT_EQ(first["duel"]["atk_legion"].asInt(), 1);
    EXPECT_EQ(first["duel"]["def_legion"].asInt(), 3);
    // The request and the legions count from 0 and the round's key from 1, so attacker 1 against
    // defender 3 is kept as "2-4".
    EXPECT_EQ(first["duel"]["round_results"].getMemberNames(), std::vector<std::string>{"2-4"});
    EXPECT_EQ(first["battle"]["type"].asInt(), 5);
    EXPECT_EQ(first["battle"]["attacker"].size(), 1u);

    // The client came back: the same round again is the same fight, and changes nothing.
    const Value again = send("battle.duel", object({{"a", 1}, {"d", 3}, {"r", 1}}));
    EXPECT_EQ(again["battle"], first["battle"]);
    EXPECT_EQ(again["duel"], first["duel"]);

    // A card that has fought cannot fight again; a round whose time ran out gets a free attacker.
    EXPECT_EQ(code(send("battle.duel", object({{"a", 1}, {"d", 0}, {"r", 2}}))), Code::BadRequest);
    EXPECT_EQ(code(send("battle.duel", object({{"a", 0}, {"d", 3}, {"r", 2}}))), Code::BadRequest);
    // 66 is no slot, which tells the server to choose. Its choice must be one of the five cards
    // and not card 1, which has already fought.
    const Value timedOut = send("battle.duel", object({{"a", 66}, {"d", 0}, {"r", 2}}));
    ASSERT_EQ(code(timedOut), Code::Ok);
    EXPECT_NE(timedOut["duel"]["atk_legion"].asInt(), 1);
    EXPECT_LT(timedOut["duel"]["atk_legion"].asInt(), 5);
}

TEST_F(CardsDuelTest, ADecidedDuelIsCommittedOnceAndAWinHandsBackItsPrice) {
    setPlayedToday(3);
    setCash(100);
    ASSERT_EQ(codeOf("user.start_cards_duel"), Code::Ok);
    // A duel that is dealt but not decided cannot be settled.
    EXPECT_EQ(codeOf("user.commit_duel_result"), Code::NotAllowed);
    fightToTheEnd();
    const int status = record()["status"].asInt();
    // The test does not fix who wins, so the checks below follow whichever outcome came.
    ASSERT_TRUE(status == 3 || status == 4) << status;

    const Value committed = send("user.commit_duel_result");
    ASSERT_EQ(code(committed), Code::Ok);
    // A win goes on to the chests with status 5, a defeat back to 0. The duel cost 10 of the 100,
    // so a win ends at 100 again and a defeat at 90.
    EXPECT_EQ(committed["cards_duel"]["status"].asInt(), status == 3 ? 5 : 0);
    EXPECT_EQ(committed["user_cash"].asInt(), status == 3 ? 100 : 90);
    EXPECT_GE(committed["rewards"].size(), 2u);
    // The client counts no coins or experience of this list: the profile comes whole, as it stands after.
    EXPECT_EQ(committed["update"]["user"], profile());
    // Neither 5 nor 0 can be committed, which keeps the rewards from being paid twice.
    EXPECT_EQ(codeOf("user.commit_duel_result"), Code::NotAllowed);
}

TEST_F(CardsDuelTest, LeavingLosesAnOpenDuelButKeepsOneAlreadyWon) {
    EXPECT_EQ(codeOf("user.leave_duel"), Code::NotAllowed);
    ASSERT_EQ(codeOf("user.start_cards_duel"), Code::Ok);
    const Value left = send("user.leave_duel");
    // Leaving puts the status back to 0, so the next start is accepted.
    EXPECT_EQ(left["cards_duel"]["status"].asInt(), 0);
    EXPECT_EQ(left["rewards"].size(), 0u);

    ASSERT_EQ(codeOf("user.start_cards_duel"), Code::Ok);
    decide(true);
    const Value won = send("user.leave_duel");
    // Leaving a duel already won settles it as a commit would, with the chests open.
    EXPECT_EQ(won["cards_duel"]["status"].asInt(), 5);
    EXPECT_EQ(won["update"]["user"], profile());
}

// The fairyland's shortage alert sends the player to the duel for guiding stones: a victory brings one, a defeat none.
TEST_F(CardsDuelTest, AWonDuelBringsAGuidingStoneAndALostOneDoesNot) {
    const auto stones = [this] {
        int count = 0;
        withPlayer([&](Player& player) { count = player.propCount(104); });
        return count;
    };
    const int before = stones();
    // The defeat goes first, so the count still equals before when the win is checked. It also
    // leaves status 0, from which the second duel can start.
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won);
        ASSERT_EQ(codeOf("user.start_cards_duel"), Code::Ok);
        decide(won);
        const Value settled = send("user.commit_duel_result");
        ASSERT_EQ(code(settled), Code::Ok);
        bool listed = false;
        for (const Value& reward : settled["rewards"]) listed |= reward["value"].asInt() == 104;
        EXPECT_EQ(listed, won);
        EXPECT_EQ(stones(), before + (won ? 1 : 0));
    }
}

TEST_F(CardsDuelTest, SevenChestsAreSharedAndATakenOneGoesToNobodyElse) {
    EXPECT_EQ(codeOf("user.get_duel_frags"), Code::NotAllowed);
    ASSERT_EQ(codeOf("user.start_cards_duel"), Code::Ok);
    decide(true);
    ASSERT_EQ(codeOf("user.commit_duel_result"), Code::Ok);

    const Value chests = send("user.get_duel_frags");
    ASSERT_EQ(chests["rewards"].size(), 7u);
    EXPECT_EQ(chests["frags_received"].size(), 0u);
    const Value& third = chests["rewards"][2];
    // Positions count from 1 and the list from 0, so position 3 belongs to rewards[2]. The chest's
    // contents are sent along for the server to compare with what stands at that position.
    const auto choice = [&](int position, const Value& chest) {
        return object({{"p", position}, {"t", chest["type"]}, {"v", chest["value"]}, {"a", chest["amount"]}});
    };
    // A chest that is not the one shown is no longer there.
    EXPECT_TRUE(send("user.receive_duel_reward", choice(3, chests["rewards"][1]))["has_received"].asBool());

    const int before = cash();
    const Value taken = send("user.receive_duel_reward", choice(2, chests["rewards"][1]));
    ASSERT_EQ(code(taken), Code::Ok);
    EXPECT_FALSE(taken["has_received"].asBool());
    EXPECT_EQ(taken["frags_received"], array({2}));
    // The second chest holds cash, and its 50 must reach the profile as well as the reply.
    EXPECT_EQ(taken["rewards"][0]["type"].asInt(), 11);
    EXPECT_EQ(cash(), before + 50);
    // This names a free chest correctly, so the refusal is because the winner has already had his
    // one.
    EXPECT_EQ(codeOf("user.receive_duel_reward", choice(3, third)), Code::NotAllowed);

    // The next winner finds the second chest taken, and one whose time ran out gets any other.
    logIn("veteran");
    ASSERT_EQ(codeOf("user.start_cards_duel"), Code::Ok);
    decide(true);
    send("user.commit_duel_result");
    EXPECT_EQ(send("user.get_duel_frags")["frags_received"], array({2}));
    EXPECT_TRUE(send("user.receive_duel_reward", choice(2, chests["rewards"][1]))["has_received"].asBool());
    // Position 0 names no chest, so the server picks one of the six left. The taken list grows to
    // two, while the seven chests shown stay those the first winner saw.
    const Value random = send("user.receive_duel_reward", object({{"p", 0}, {"t", 0}, {"v", 0}, {"a", 0}}));
    EXPECT_FALSE(random["has_received"].asBool());
    EXPECT_EQ(random["frags_received"].size(), 2u);
    EXPECT_EQ(random["rewards_show"], chests["rewards"]);
}

}  // namespace
}  // namespace server
