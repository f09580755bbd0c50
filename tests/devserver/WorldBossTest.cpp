/*
 * Follows a world boss from the meeting through the fights to the prizes. Control requests place a
 * boss or a day's contributions, and the player's own requests then attack, buy attempts or read
 * the ranking. A boss belongs to the player who met it, so attacks and status requests name the
 * owner. Cool-down, disappearance and the change of day all hang on the clock, which the tests
 * move so that just one of these rules can explain an answer.
 */
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

// Codes that the tests compare with the reply's `rc` and that are written here by number.
constexpr Code NO_ATTACKS_LEFT{21901};
constexpr Code BOSS_KILLED{21902};
constexpr Code COOLING_DOWN{21903};
constexpr Code BOSS_GONE{21904};
constexpr int RESIDENT = 5;

class WorldBossTest : public ServerTest {
protected:
    WorldBossTest() { logIn("veteran"); }

    // Places a boss for the logged-in player. The caller may add conditions, such as the health
    // left or how many minutes ago it was met.
    void findBoss(Value parameters = object()) {
        parameters["user_id"] = userId;
        api::control("world_boss", parameters);
    }
    Value attack(int ownerId) { return send("activity.fight_world_boss", object({{"u", ownerId}})); }
    Value status(int ownerId) {
        return send("user.get_boss_status_by_user_id", object({{"user_id", ownerId}}))["worldBossStatus"];
    }
    // Counts through a control request and not through the player's own, because the first request
    // of a new day can itself bring a mail.
    int mailCount() {
        return static_cast<int>(api::control("get", object({{"user_id", userId}, {"state", "mails"}}))["value"].size());
    }
};

TEST_F(WorldBossTest, AnAttackWearsTheBossDownPaysCoinsAndWaitsForTheCoolDown) {
    // Before any boss is met the answer is the same as for one that has vanished.
    EXPECT_EQ(Code{attack(userId)["rc"].asInt()}, BOSS_GONE);
    findBoss();
    const Value before = status(userId);
    ASSERT_GT(before["hp_max"].asInt(), 0);
    EXPECT_EQ(before["fight_left"].asInt(), 5);

    const Value reply = attack(userId);
    ASSERT_EQ(Code{reply["rc"].asInt()}, Code::Ok);
    const int damage = reply["battle"]["attacker"]["contribution"].asInt();
    EXPECT_GT(damage, 0);
    EXPECT_EQ(reply["worldboss"]["hp_left"].asInt(), before["hp_max"].asInt() - damage);
    EXPECT_EQ(reply["self_worldboss"]["fight_left"].asInt(), 4);
    // The hits' coins first, then the attack's own; the result adds the last to the first.
    ASSERT_EQ(reply["rewards"].size(), 2u);
    EXPECT_EQ(reply["rewards"][0]["value"].asInt(), reply["battle"]["totalCoinDrop"].asInt());
    // The client lists these coins without counting them: the profile comes whole, as it stands after.
    EXPECT_EQ(reply["update"]["user"], profile());
    // The attack's time is stored under the boss owner's id, here the player's own.
    EXPECT_EQ(reply["self_worldboss"]["attack_record"][key(userId)].asInt64(), NOON);

    // The clock has not moved since the first attack, so the cool-down still runs. Five minutes
    // later it is over.
    EXPECT_EQ(Code{attack(userId)["rc"].asInt()}, COOLING_DOWN);
    stopClock(NOON + 5 * MINUTE);
    EXPECT_EQ(Code{attack(userId)["rc"].asInt()}, Code::Ok);
}

TEST_F(WorldBossTest, TheDaysAttacksRunOutAndABoughtOneAddsOneForItsPrice) {
    findBoss();
    for (int day = 0; day < 5; ++day) {
        // `day` counts attacks within a single day. They come at 0, 6, 12, 18 and 24 minutes, each
        // after the cool-down of the one before.
        stopClock(NOON + day * 6 * MINUTE);
        ASSERT_EQ(Code{attack(userId)["rc"].asInt()}, Code::Ok);
    }
    // Sixteen minutes after the last attack the cool-down is over and the boss is still there, so
    // only the lack of attacks can be the reason.
    stopClock(NOON + 40 * MINUTE);
    EXPECT_EQ(Code{attack(userId)["rc"].asInt()}, NO_ATTACKS_LEFT);

    // Read after the five attacks, so the difference of 20 is the price of the bought attack
    // alone.
    const int cash = profile()["cash"].asInt();
    const Value bought = send("inventory.boss_buy");
    EXPECT_EQ(bought["worldBossStatus"]["fight_left"].asInt(), 1);
    EXPECT_EQ(bought["cash"].asInt(), cash - 20);
    EXPECT_EQ(Code{attack(userId)["rc"].asInt()}, Code::Ok);

    api::control("set", object({{"user_id", userId}, {"profile", object({{"cash", 5}})}}));
    EXPECT_EQ(codeOf("inventory.boss_buy"), Code::NotEnoughCash);
}

TEST_F(WorldBossTest, TheLastBlowPaysKillerAndFinderAndAFallenOrVanishedBossIsNoLongerFought) {
    findBoss(object({{"hp_left", 1}}));
    const int mails = mailCount();
    const Value reply = attack(userId);
    ASSERT_EQ(Code{reply["rc"].asInt()}, Code::Ok);
    // The damage counts no further than the health that was left, so a boss with 1 gives a
    // contribution of 1.
    EXPECT_EQ(reply["battle"]["attacker"]["contribution"].asInt(), 1);
    // A blow of 1 drops no coins: the attack's own, and the killer's prize.
    ASSERT_EQ(reply["rewards"].size(), 3u);
    EXPECT_EQ(reply["rewards"][2]["type"].asInt(), Reward::Prop);
    EXPECT_EQ(status(userId)["hp_left"].asInt(), 0);
    EXPECT_EQ(mailCount(), mails + 1);  // the finder's
    // Ten minutes rule out the cool-down, which would otherwise refuse the attack for another
    // reason.
    stopClock(NOON + 10 * MINUTE);
    EXPECT_EQ(Code{attack(userId)["rc"].asInt()}, BOSS_KILLED);

    // A new boss, met 61 minutes ago, replaces the fallen one and is already past its time.
    findBoss(object({{"minutes_ago", 61}}));
    EXPECT_EQ(Code{attack(userId)["rc"].asInt()}, BOSS_GONE);
}

TEST_F(WorldBossTest, OnlyFriendsSeeAndFightAnothersBoss) {
    api::control("world_boss", object({{"user_id", RESIDENT}}));
    EXPECT_EQ(codeOf("user.get_boss_status_by_user_id", object({{"user_id", RESIDENT}})), Code::NotAllowed);
    // Without the friendship both the look and the attack are refused, and the same two requests
    // succeed once it is made.
    EXPECT_EQ(Code{attack(RESIDENT)["rc"].asInt()}, Code::NotAllowed);

    api::control("befriend", object({{"user_id", userId}, {"from", RESIDENT}}));
    EXPECT_GT(status(RESIDENT)["battle_ability"].asInt(), 0);
    const Value reply = attack(RESIDENT);
    ASSERT_EQ(Code{reply["rc"].asInt()}, Code::Ok);
    EXPECT_EQ(reply["worldboss"]["user_id"].asInt(), RESIDENT);
    // The cool-down is the helper's own, kept by the owner's id.
    EXPECT_EQ(reply["self_worldboss"]["attack_record"][key(RESIDENT)].asInt64(), NOON);
    const Value friends = send("user.get_all_infos")["worldBossOfFriends"];
    // The resident's boss is the only one placed in this test, so the list has a single entry.
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0]["user_id"].asInt(), RESIDENT);
}

TEST_F(WorldBossTest, TheRankingListsTheBestFirstAndTheNextDayPaysThemByMail) {
    // The keys are user ids. The player's 700 lies between 900 and 500, which gives rank 2, as
    // ranks count from 1.
    Value contributions = object({{"3", 500}, {"4", 900}});
    contributions[key(userId)] = 700;
    api::control("world_boss_contribution", object({{"contributions", contributions}}));
    const Value ranks = send("activity.get_world_boss_ranks");
    ASSERT_EQ(ranks["ranks"].size(), 3u);
    EXPECT_EQ(ranks["ranks"][0]["user_id"].asInt(), 4);
    EXPECT_EQ(ranks["ranks"][1]["rank"].asInt(), 2);
    EXPECT_EQ(ranks["self_rank"]["rank"].asInt(), 2);
    EXPECT_EQ(ranks["self_rank"]["contribution"].asInt(), 700);

    const int mails = mailCount();
    stopClock(NOON + DAY);
    // The first request of the new day finds an empty ranking and brings the mail. With no
    // contribution on that day the player has no rank of their own, so `self_rank` is left out of
    // the reply.
    EXPECT_EQ(send("activity.get_world_boss_ranks")["ranks"].size(), 0u);
    EXPECT_EQ(mailCount(), mails + 1);
    EXPECT_FALSE(send("activity.get_world_boss_ranks").isMember("self_rank"));
}

// The prize is in the mail as the day begins, for a player who never opens the boss's screens again.
TEST_F(WorldBossTest, YesterdaysBestFindTheirPrizeInTheMailWithTheirFirstRequestOfTheDay) {
    Value contributions = object({{"3", 500}});
    contributions[key(userId)] = 700;
    api::control("world_boss_contribution", object({{"contributions", contributions}}));
    const int mails = mailCount();
    stopClock(NOON + DAY);
    // This is the player's first request of the day, and its own reply already holds the prize.
    // The prize is therefore given before the request is answered.
    const Value letters = send("mail.get_mails", object({{"max", 0}}))["mails"];
    EXPECT_EQ(mailCount(), mails + 1);
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters[0]["subject"].asString(), "Награда за вклад в битву с боссом");
    // Opening the ranking afterwards must not pay a second time.
    EXPECT_EQ(send("activity.get_world_boss_ranks")["ranks"].size(), 0u);
    EXPECT_EQ(mailCount(), mails + 1);
}

TEST_F(WorldBossTest, AWonEliteWaveInTheWindowMeetsTheBossOnceADay) {
    // Fights forty waves at the given time and answers in how many of them the boss was met. The
    // calls share one player and day, so the cases that must give 0 come before the one that meets
    // the boss.
    const auto waves = [&](int campaign, bool won, Time at) {
        stopClock(at);
        int met = 0;
        withPlayer([&](Player& player) {
            for (int wave = 0; wave < 40; ++wave) {
                Value run = object({{"record", object({{"enemy", wave}})}});
                OnWaveFought::run(player, tables::stage(campaign, 1), won, run);
                // A meeting shows as a `worldboss` entry added to the run.
                if (run.isMember("worldboss")) ++met;
            }
        });
        return met;
    };
    EXPECT_EQ(waves(1, true, NOON), 0);               // a normal stage
    EXPECT_EQ(waves(101, false, NOON), 0);            // a lost wave
    EXPECT_EQ(waves(101, true, NOON - 2 * HOUR), 0);  // before the window
    // Exactly 1 of the forty waves, since after the first meeting the rest of the day brings no
    // other.
    EXPECT_EQ(waves(101, true, NOON), 1);
    EXPECT_GT(status(userId)["battle_ability"].asInt(), 0);
    EXPECT_EQ(waves(101, true, NOON + 2 * HOUR), 0);  // a boss of the day was met
}

}  // namespace
}  // namespace server
