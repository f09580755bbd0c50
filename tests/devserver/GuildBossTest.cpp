/*
 * Follows a guild boss from the opening of its altar to the altar's return to idle. The fixture
 * founds a guild, raises its shrine and grants the materials. An altar is then activated, its five
 * slots are filled and the boss is summoned, in that order, before it can be fought. Hit points
 * are set directly in the guild's record where a kill is wanted, and the clock is moved to test
 * the cool-down, the boss's life and the change of day.
 */
#include "devserver/modules/Guilds.h"
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

constexpr Code BOSS_KILLED{24601};
constexpr Code BOSS_ESCAPED{24602};
constexpr int FAMILY = 1;
constexpr int SECOND_FAMILY = 2;

class GuildBoss : public ServerTest {
protected:
    GuildBoss() {
        logIn("veteran");
        send("guild.create", object({{"n", "Лисья нора"}, {"t", 1}}));
        // Its shrine opens two altars and bosses up to level 3.
        withPlayer([](Player& player) { guilds::requireGuild(player)["shrine_level"] = 3; });
        // One of each material fills the five slots. The second 801 is a spare, so a repeated
        // filling of slot 1 is not held up by a lack of material.
        api::control("grant", object({{"user_id", userId}, {"reward", "p,801,2;p,802,1;p,803,1;p,804,1;p,805,1"}}));
    }

    int code(const Value& reply) { return reply["rc"].asInt(); }
    Value activate(int altar, int family, int level) {
        return send("guild.guild_boss_active", object({{"a", altar}, {"f", family}, {"l", level}}));
    }
    Value fill(int slot) { return send("guild.guild_boss_material_fill", object({{"a", 1}, {"s", slot}})); }
    // A paid fight sends c 1, which asks to spend a bought attack instead of waiting for the
    // cool-down.
    Value fight(bool paid = false) {
        return send("guildboss.fight_guild_boss", object({{"a", 1}, {"c", paid ? 1 : 0}}));
    }
    // Brings altar 1 to a summoned boss of level 2. The summon is refused while a slot is empty,
    // so the five fillings have to come first.
    Value summoned() {
        activate(1, FAMILY, 2);
        for (int slot = 1; slot <= 5; ++slot) fill(slot);
        return send("guild.guild_boss_summon", object({{"a", 1}}))["boss"];
    }
    Value altar(int number) {
        // Held here: a loop over a member of the temporary reply would outlive the reply.
        const Value reply = send("guildboss.get_guild_bosses_status");
        for (const Value& boss : reply["bosses"])
            if (boss["altar"].asInt() == number) return boss;
        return Value();
    }
};

TEST_F(GuildBoss, AnAltarIsOpenedOnceForABossThatStandsAtNoOtherAndTakesEachMaterialOnce) {
    // Both altars are listed before either has been opened.
    EXPECT_EQ(send("guildboss.get_guild_bosses_status")["bosses"].size(), 2u);
    EXPECT_EQ(code(activate(3, FAMILY, 1)), int(Code::BadRequest));  // the shrine opens two
    EXPECT_EQ(code(activate(1, FAMILY, 4)), int(Code::BadRequest));  // above the shrine's level

    const Value opened = activate(1, FAMILY, 2);
    EXPECT_EQ(opened["actived"].asInt(), 0);
    EXPECT_EQ(opened["boss"]["status"].asInt(), 1);
    EXPECT_EQ(opened["notify"]["active"].asInt(), 0);  // its opener needs no notice
    // The field actived tells the outcome: 0 for opened now, 1 for an altar already open, 2 for a
    // family whose boss stands at another altar.
    EXPECT_EQ(activate(1, SECOND_FAMILY, 1)["actived"].asInt(), 1);
    EXPECT_EQ(activate(2, FAMILY, 1)["actived"].asInt(), 2);

    EXPECT_NE(code(send("guild.guild_boss_summon", object({{"a", 1}}))), 0);  // materials missing
    // Counts what is stored for the player, to show that the material really left the bag and was
    // not just reported as gone.
    const auto owned = [&] {
        return api::control("get", object({{"user_id", userId}, {"state", "props"}}))["value"]["801"].asInt();
    };
    const int before = owned();
    const Value first = fill(1);
    EXPECT_EQ(first["filled"].asInt(), 0);
    EXPECT_EQ(first["boss"]["material_1"].asInt(), 801);
    EXPECT_EQ(first["boss"]["user_id_1"].asInt(), userId);
    EXPECT_EQ(first["prop"]["amount"].asInt(), before - 1);
    // The slot is taken already, which is answered with 2, and the second 801 is not spent.
    EXPECT_EQ(fill(1)["filled"].asInt(), 2);
    EXPECT_EQ(owned(), before - 1);
    for (int slot = 2; slot <= 5; ++slot) EXPECT_EQ(fill(slot)["filled"].asInt(), 0);
    const Value boss = send("guild.guild_boss_summon", object({{"a", 1}}))["boss"];
    EXPECT_EQ(boss["status"].asInt(), 2);
    EXPECT_GT(boss["hp_max"].asInt(), 0);
    // Its life lasts 120 minutes from the summon, here from 12:00 to 14:00.
    EXPECT_EQ(boss["end_time"].asInt64(), NOON + 120 * MINUTE);
}

TEST_F(GuildBoss, AnAttackWaitsForItsCoolDownUnlessOneIsBoughtAndTheRankingFollowsTheDamage) {
    const Value boss = summoned();
    const Value reply = fight();
    ASSERT_EQ(code(reply), 0);
    // Attack records are keyed by the player's id, and the entry at index 2 is the damage dealt.
    const int damage = reply["cur_boss"]["attack_records"][key(userId)][2].asInt();
    EXPECT_GT(damage, 0);
    EXPECT_EQ(reply["cur_boss"]["hp_left"].asInt(), boss["hp_max"].asInt() - damage);
    EXPECT_GT(reply["renown"].asInt(), 0);
    EXPECT_EQ(reply["user"]["renown"].asInt(), profile()["renown"].asInt());

    // Both are refused: the free attack is cooling down, and the paid one has not been bought.
    EXPECT_EQ(code(fight()), int(Code::NotAllowed));
    EXPECT_EQ(code(fight(true)), int(Code::NotAllowed));
    const int cash = profile()["cash"].asInt();
    EXPECT_EQ(send("guildboss.buy_attack", object({{"a", 1}}))["cash"].asInt(), cash - 10);
    // A second attack cannot be bought while the first is unspent. Once it is used, the next costs
    // 20 after the first 10, which makes 30 in all.
    EXPECT_EQ(code(send("guildboss.buy_attack", object({{"a", 1}}))), int(Code::NotAllowed));
    EXPECT_EQ(code(fight(true)), 0);
    EXPECT_EQ(send("guildboss.buy_attack", object({{"a", 1}}))["cash"].asInt(), cash - 30);

    const Value ranks = send("guildboss.get_guild_boss_ranks", object({{"a", 1}}));
    ASSERT_EQ(ranks["ranks"].size(), 1u);
    EXPECT_EQ(ranks["self_rank"]["rank"].asInt(), 1);
    // The ranking adds up both fights, so its damage exceeds that of the first alone.
    EXPECT_GT(ranks["self_rank"]["damage"].asInt(), damage);
}

TEST_F(GuildBoss, AKilledOrEscapedBossIsNotFoughtAndTheDaysEndFreesTheAltar) {
    summoned();
    // With one hit point left the next attack is sure to kill, and the remainder stops at 0
    // instead of going below it.
    withPlayer([](Player& player) { guilds::requireGuild(player)["altars"]["1"]["hp_left"] = 1; });
    ASSERT_EQ(code(fight()), 0);
    EXPECT_EQ(altar(1)["hp_left"].asInt(), 0);
    const Value killed = send("guildboss.get_guild_bosses_status")["guild_boss_kill_mxlvs"];
    ASSERT_EQ(killed.size(), 1u);
    EXPECT_EQ(killed[0]["level"].asInt(), 2);
    // Time has passed since the blow, and the answer names the kill rather than the plain
    // NotAllowed that a cool-down gives.
    stopClock(NOON + 15 * MINUTE);
    EXPECT_EQ(code(fight()), int(BOSS_KILLED));

    // The boss gets hit points back so that it counts as alive, and one minute past its 120 it has
    // escaped instead of being killed.
    withPlayer([](Player& player) { guilds::requireGuild(player)["altars"]["1"]["hp_left"] = 100; });
    stopClock(NOON + 121 * MINUTE);
    EXPECT_EQ(code(fight()), int(BOSS_ESCAPED));

    stopClock(NOON + DAY);
    EXPECT_EQ(altar(1)["status"].asInt(), 0);
    EXPECT_EQ(activate(1, FAMILY, 1)["actived"].asInt(), 0);
}

// Summoned late in the day, the boss stays for the life its count-down promises, and only then does the altar go idle.
TEST_F(GuildBoss, ABossSummonedLateInTheDayStaysPastMidnightUntilItsLifeEnds) {
    const Time late = NOON + 11 * HOUR;  // 23:00
    // The clock must be set before the summon, from which the life is counted: 23:00 and 120
    // minutes end at 01:00.
    stopClock(late);
    summoned();
    stopClock(late + 90 * MINUTE);  // 00:30, half an hour of its life left
    EXPECT_EQ(altar(1)["status"].asInt(), 2);
    ASSERT_EQ(code(fight()), 0);
    EXPECT_LT(altar(1)["hp_left"].asInt(), altar(1)["hp_max"].asInt());

    // At 01:01 the life is over, and the altar can be opened again for the same family.
    stopClock(late + 121 * MINUTE);
    EXPECT_EQ(altar(1)["status"].asInt(), 0);
    EXPECT_EQ(activate(1, FAMILY, 1)["actived"].asInt(), 0);
}

// An altar opened but not summoned by midnight is idle the next day, and so is one whose boss was killed before it,
// however much of its life was left.
TEST_F(GuildBoss, AnAltarOpenedOrItsBossKilledIsIdleAfterItsDay) {
    stopClock(NOON + 11 * HOUR);
    activate(1, FAMILY, 2);
    // One minute past midnight.
    stopClock(NOON + 12 * HOUR + MINUTE);
    EXPECT_EQ(altar(1)["status"].asInt(), 0);

    stopClock(NOON + DAY + 11 * HOUR);
    summoned();
    withPlayer([](Player& player) { guilds::requireGuild(player)["altars"]["1"]["hp_left"] = 1; });
    ASSERT_EQ(code(fight()), 0);
    // 00:10, when a living boss would have had 50 minutes left.
    stopClock(NOON + DAY + 12 * HOUR + 10 * MINUTE);
    EXPECT_EQ(altar(1)["status"].asInt(), 0);
}

}  // namespace
}  // namespace server
