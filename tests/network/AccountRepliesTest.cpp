/*
 * Feeds canned replies to account, login, profile and reward requests of `center` and checks what
 * `memory` and `player()` hold afterwards. A test passes the request and the members of its reply
 * to succeed(), then reads the resulting state, or the texts gathered in `shown` and
 * broadcastLines(). What must outlast the session is read again after restartAndLoad(). Requests
 * inside a test build on the state left by the one before, so their order matters.
 */
#include "tests/network/NetworkTest.h"

#include "Classes/module/LComplexReward.h"
#include "Classes/module/LGuild.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserShop.h"
#include "Classes/module/LUserWorldBossStatus.h"

namespace {

class AccountRepliesTest : public NetworkTest {
protected:
    // Expectations placed after this call speak of what was stored, not of what the session still
    // held. The basic part is loaded before the rest.
    void restartAndLoad() {
        restart();
        memory.loadBasic();
        memory.load();
    }
};

TEST_F(AccountRepliesTest, ANewPlayerIsTheSameAfterARestart) {
    // With no last server (0) and 2 recommended, the new player ends up on server 2, and that
    // choice must be stored: lastServerId() is 2 after the restart.
    memory.lastServerId(0);
    memory.recommendedServerId(2);
    succeed(center.playAsGuest(), "'account': {'account_id': 80, 'password': 'issued'}");
    succeed(center.sendNewUserMessage(80, "issued", 10), "'user': {'user_id': 8}");
    EXPECT_THAT(shown, ElementsAre("tracked level 1"));
    EXPECT_EQ(memory.userId(), 8u);
    succeed(center.auth("issued", "", false),
            "'account': {'account_id': 80}, 'user_id': 8, 'token': 'T', 'expire': 1800000000");

    restartAndLoad();
    EXPECT_EQ(memory.accountId(), 80u);
    EXPECT_EQ(memory.passwordHashed(), "issued");
    EXPECT_EQ(memory.lastServerId(), 2u);
    EXPECT_EQ(memory.userId(), 8u);
    EXPECT_EQ(memory.token(), "T");
    // The login reply named a user_id, so the flag is down. A login without one raises it, as the
    // next test shows.
    EXPECT_FALSE(memory.shouldCheckOldRoles());
}

TEST_F(AccountRepliesTest, ACheckedLoginSwitchesTheAccountButTakesNoToken) {
    const std::string other =
        "'account': {'account_id': 71, 'email': 'e'}, 'token': 'T', 'infos': {'roles': '3,45;7,12'}";
    // With true as the third argument the account, password and email are taken over, but the
    // reply's user_id 9 is not: userId() stays PLAYER.
    succeed(center.auth("typed", "e", true), other + ", 'user_id': 9");
    EXPECT_EQ(memory.accountId(), 71u);
    EXPECT_EQ(memory.passwordHashed(), "typed");
    EXPECT_EQ(memory.email(), "e");
    // The roles string holds pairs split by semicolons, server before level: '3,45;7,12' gives
    // level 45 on server 3.
    EXPECT_EQ(memory.getLevelInServer(3), 45u);
    EXPECT_EQ(memory.userId(), PLAYER);

    // Now the login is a real one, and since the reply has no user_id the old player id is cleared
    // to 0. The 'T' it carries is not taken, so "tok" stays.
    succeed(center.auth("typed", "", false), other);
    EXPECT_EQ(memory.userId(), 0u);
    EXPECT_EQ(memory.token(), "tok");
    EXPECT_TRUE(memory.shouldCheckOldRoles());
    // A platform login that names no account and password is none: the device keeps what it has.
    succeed(center.pexaLogin("t", "u"), other);
    EXPECT_TRUE(memory.shouldCheckOldRoles());
    EXPECT_EQ(memory.passwordHashed(), "typed");
    // A password beside the account id makes the same call count: the issued one replaces "typed"
    // and the flag drops.
    succeed(center.pexaLogin("t", "u"), "'account': {'account_id': 71, 'password': 'issued'}");
    EXPECT_FALSE(memory.shouldCheckOldRoles());
    EXPECT_EQ(memory.passwordHashed(), "issued");
}

TEST_F(AccountRepliesTest, ANewPasswordIsKeptAsItsHash) {
    // The reply is empty, so both values come from the request: the fourth argument is hashed
    // before it is kept.
    succeed(center.regAccount(70, "secret", "e", "one"));
    EXPECT_EQ(memory.email(), "e");
    EXPECT_EQ(memory.passwordHashed(), "hash(one)");
    succeed(center.modifyPwd("hash(one)", "e", "two"));
    restartAndLoad();
    EXPECT_EQ(memory.passwordHashed(), "hash(two)");
}

TEST_F(AccountRepliesTest, ARecoveryReplacesTheAccountAndAllItsLinks) {
    // This link belongs to the account that the recoveries below replace, and must be gone at the
    // end.
    succeed(center.setQQInfo(70, "name", "id"));
    EXPECT_EQ(memory.qq_id(), "id");
    // Two different names show which one is used: 'A' after the Facebook recovery, 'B' after the
    // Sina recovery and the restart.
    const std::string account =
        "'account': {'account_id': 90, 'password': 'p', 'sina_user_name': 'A', 'sina_name': 'B'}, 'token': 'T', 'user_id': 9";
    succeed(center.recoverFacebookData(70, "f"), account);
    EXPECT_EQ(memory.weibo_name(), "A");
    succeed(center.recoverSinaInfo(70, "s"), account);

    restartAndLoad();
    EXPECT_EQ(memory.weibo_name(), "B");
    EXPECT_EQ(memory.qq_id(), "");
    EXPECT_EQ(memory.accountId(), 90u);
    EXPECT_EQ(memory.userId(), 9u);
    EXPECT_EQ(memory.token(), "T");
}

TEST_F(AccountRepliesTest, TheWholeAccountReplacesListsButKeepsWhatIsOptional) {
    Ref<LGuild> guild = LGuild::create();
    Ref<LUserShop> shop = LUserShop::create();
    memory.guild(guild);
    memory.userShop(shop);
    memory.shouldSkipNewbie(true);
    succeed(center.loadAllInfos(),
            "'profile': {'user_id': 7, 'nickname': 'Bo'}, 'mcards': [{'card_id': 11}], 'guild': {}");
    EXPECT_THAT(each(memory.mainCards(), &LUserCard::cardId), ElementsAre(11));
    // The reply has no mounts, yet the list must exist and be empty rather than null.
    EXPECT_TRUE(memory.mounts() && memory.mounts().empty());
    // An empty 'guild' object and an absent shop leave the local objects in place, hence the
    // comparison by pointer.
    EXPECT_EQ(memory.guild(), guild.get());
    EXPECT_EQ(memory.userShop(), shop.get());
    EXPECT_EQ(lastRequest.get_param_value("f"), "4294967295");
    EXPECT_THAT(shown, ElementsAre("publisher 2 Bo 7"));

    succeed(center.loadAllInfos(), "'ginfo': {'guild_id': 4}, 'guild': {'guild_id': 4}");
    EXPECT_EQ(memory.guild()->guildId(), 4u);
}

TEST_F(AccountRepliesTest, AnotherPlayersProfileIsDropped) {
    // The reply belongs to player 8, so its other members are dropped too: rank stays 15 instead
    // of becoming 1.
    succeed(center.loadProfile(PLAYER), "'profile': {'user_id': 8}, 'rank': 1");
    EXPECT_EQ(player()->userId(), PLAYER);
    EXPECT_EQ(memory.rank(), 15u);
}

TEST_F(AccountRepliesTest, OnlyAttackableBossesOfFriendsAreListed) {
    const auto boss = [](unsigned owner, int hp, long found) {
        return engine::format("{'user_id': %u, 'hp_left': %d, 'discover_time': %ld}", owner, hp, found);
    };
    // The cases in turn: the player's own boss, one without hit points, one found exactly HOUR
    // ago, and one found a moment later with 1 point left. Just the last is listed, so the age
    // limit excludes HOUR itself.
    succeed(center.refreshAttackRecord(), "'worldBossStatus': [" + boss(PLAYER, 9, NOW) + "," + boss(1, 0, NOW) + "," +
                                              boss(2, 9, NOW - HOUR) + "," + boss(3, 1, NOW - HOUR + 1) + "]");
    ASSERT_EQ(memory.attackRecords().size(), 1u);
    EXPECT_EQ(memory.attackRecords().first()->userId(), 3u);

    // The id asked for decides where the status goes: 3 fills the friend's slot, PLAYER the own
    // one, and neither overwrites the other.
    succeed(center.refreshWorldBossStatusById(3), "'worldBossStatus': " + boss(3, 5, NOW));
    succeed(center.refreshWorldBossStatusById(PLAYER), "'worldBossStatus': " + boss(PLAYER, 6, NOW));
    EXPECT_EQ(memory.friendWorldBossStatus()->hpLeft(), 5);
    EXPECT_EQ(memory.worldBossStatus()->hpLeft(), 6);
}

TEST_F(AccountRepliesTest, AClaimEndsWithTheServersBalanceWhenItSendsOne) {
    // The same reply serves three claims. The first two leave cash at 130 despite the 777 in it;
    // the seven day pack takes the 777 over as the balance.
    const std::string reward = "'rewards': [{'type': 11, 'value': 30}], 'user': {'cash': 777}";
    const Outcome outcome = succeed(center.receiveUpgradePrize(1), reward);
    EXPECT_EQ(Array<LComplexReward>::from(outcome.context).size(), 1u);
    EXPECT_EQ(player()->cash(), 130);
    succeed(center.dailybounsReward(1, true), reward);
    EXPECT_EQ(memory.dailyFakeRewards().size(), 1u);
    EXPECT_EQ(player()->cash(), 130);
    succeed(center.receiveSevenDayPack(1, 1), reward);
    EXPECT_EQ(player()->cash(), 777);
}

TEST_F(AccountRepliesTest, AProtectAwardIsGrantedOnceAndShownAsOneEntry) {
    const std::string ruby = "{'type': 3, 'value': 211, 'amount': 1}";
    succeed(center.getProtectAward(),
            "'rewards': [" + ruby + "," + ruby + "," + ruby + "], 'fakeReards': [" + ruby + "]");
    EXPECT_EQ(amountOf(RUBY), 9);
    ASSERT_EQ(memory.proTinaRewardArray().size(), 1u);
    ASSERT_EQ(memory.proTinaFakeRewardComplexArray().size(), 1u);
    EXPECT_EQ(memory.proTinaRewardArray().first()->param(), 3u);
    // Three equal rubies of amount 1 merge into one entry of 3. The sum must come from 'rewards',
    // as the other list holds a single ruby.
    EXPECT_EQ(memory.proTinaFakeRewardComplexArray().first()->amount(), 3u);
    EXPECT_EQ(memory.proTinaFakeRewardArray().size(), 1u);
}

TEST_F(AccountRepliesTest, TheFirstNameIsWelcomedOnTheTicker) {
    succeed(center.setNickname("Bo"));
    EXPECT_EQ(player()->nickname(), "Bo");
    // A ticker line is a number, then five fields split by bars; here the name fills the first and
    // the rest stay empty.
    EXPECT_THAT(broadcastLines(), ElementsAre("2 Bo||||"));
}

}  // namespace
