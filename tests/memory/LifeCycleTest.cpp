/*
 * Checks how the client state lives and dies: what a reset drops or keeps, how it is stored in a
 * basic blob and one blob per server, and how server time and the change of day drive its events.
 * The tests push values into the fixture's memory, then read them back directly, from the stored
 * text, from the captured log, or through the events in heard and the calls in the Outbox. Order
 * matters inside a test, because the last server id in force picks the blob that save() and load()
 * use, and a reply changes the clock for the lines after it.
 */
#include "Classes/module/LConnectInfo.h"
#include "Classes/module/LGuildChatInfo.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LServerInfo.h"
#include "Classes/module/LTroop.h"
#include "Classes/module/LUserDailyActive.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserDailyShop.h"
#include "engine/files/UserDefaults.h"
#include "mlib/c++/MHttpRequest.h"
#include "mlib/ccext/MFontDefinition.h"
#include "tests/memory/Outbox.h"
#include "tests/support/ClientStateTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

class LifeCycle : public support::ClientStateTest {
protected:
    // The record is shared by the whole program and a fixture is built for each test, so binding
    // through emptied() also wipes the calls and the reply an earlier test left.
    Outbox& outbox = Outbox::emptied();

    /// A reply that took no time.
    void replyAt(long serverTime) { memory.updateServerTime(serverTime, engine::clock::now(), 0); }
};

TEST_F(LifeCycle, ResetReleasesTheAccountButKeepsCredentialsAndSomeRecords) {
    // Held weakly, so that the profile's release shows as an empty pointer; a strong reference
    // would keep it alive and the check below would fail.
    const Weak<LUser> player = memory.hostProfile();
    memory.token("t");
    memory.userId(PLAYER);
    // Values are moved off their defaults first, since a reset that did nothing could pass
    // otherwise: music goes from false back to true, the altar from 3 back to 1.
    memory.musicOn(false);
    memory.guildAltar(3);
    memory.lastEnterWelfareView(5);
    memory.lastEnterBuyItemView(5);
    memory.opponent(LOtherUser::create());
    memory.peakArenaOpponent(LOtherUser::create());
    memory.getProp(1);
    memory.atkTroops()[0]->isEmpty(false);
    // Puts the server clock 500 seconds ahead, so serverTime() returning to NOW shows that reset
    // drops the offset too.
    replyAt(NOW + 500);

    memory.reset();
    // Autoreleased objects live until the pool drains, so the weak pointer could still be set
    // without this step.
    engine::drainAutoreleasePool();

    EXPECT_FALSE(player);
    EXPECT_FALSE(memory.opponent());
    EXPECT_FALSE(memory.props());
    EXPECT_EQ(memory.userId(), 0u);
    EXPECT_TRUE(memory.musicOn());
    EXPECT_EQ(memory.guildAltar(), 1u);
    EXPECT_EQ(memory.lastEnterBuyItemView(), 0u);
    EXPECT_EQ(memory.serverTime(), NOW);
    EXPECT_EQ(each(memory.atkTroops(), &LTroop::isEmpty), std::vector(6, true));
    // These lists must exist right after a reset, ready to be added to, while props() goes back to
    // null.
    EXPECT_TRUE(memory.mails() && memory.broadcasts() && memory.guildChatMessages());

    EXPECT_EQ(memory.token(), "t");
    // Both view times were set to 5, yet only this one survives; the two arena opponents differ in
    // the same way.
    EXPECT_EQ(memory.lastEnterWelfareView(), 5u);
    EXPECT_TRUE(memory.peakArenaOpponent());
}

TEST_F(LifeCycle, ResetCancelsOnlyTheRequestsStillRunning) {
    using mlib::MHttpRequest;
    MHttpRequest finished("finished"), running("running");
    auto* swallowed = MHttpRequest::Request("swallowed");
    // This listener goes on before memory reserves the request and cancels the finish event, so
    // memory must learn of the end of a request even when its owner stops the event.
    swallowed->addEventListener(MHttpRequest::EVENT_FINISHED, [](mlib::MEvent* event) { event->cancel(); });
    for (auto* request : {&finished, swallowed, &running}) {
        // The request is captured by value because the loop variable is gone by the time a cancel
        // arrives.
        request->addEventListener(MHttpRequest::EVENT_CANCELLED, [this, request] { heard.push_back(request->url()); });
        memory.reserveRequest(request);
    }
    finished.dispatchEvent(MHttpRequest::EVENT_FINISHED);
    swallowed->dispatchEvent(MHttpRequest::EVENT_FINISHED);
    // The object no longer exists when reset() runs, so a pointer still held by memory would
    // dangle.
    MHttpRequest::Delete(swallowed);

    memory.reset();
    // A second reset must find nothing left to cancel; cancelling "running" twice would add a
    // second entry to heard or log "already cancelled".
    memory.reset();

    EXPECT_THAT(heard, ElementsAre("running"));
    EXPECT_THAT(log.text(), Not(HasSubstr("already cancelled")));
}

TEST_F(LifeCycle, BothBlobsSurviveARestartWithTheirSecretsSealed) {
    memory.accountId(5);
    memory.passwordHashed("secret-hash");
    // Chooses where save() writes, here the key lmemory_12, so it has to be set before saving.
    memory.lastServerId(12);
    memory.effectOn(false);
    memory.qq_name("Ёж");
    memory.pendingTransactions({{"p", "t", "receipt"}});
    memory.userId(PLAYER);
    memory.token("secret-token");
    // Above 2147483647, the largest signed 32-bit value, so a signed conversion anywhere on the
    // way to disk and back would spoil it.
    memory.lastEnterWelfareView(4000000000);
    // Given out of order on purpose: the records are stored and read back sorted as 3, 7, 9, while
    // activitiesFirstOpenId below keeps its order 4, 2.
    memory.readPVPRecords({9, 3, 7});
    memory.activitiesPassed({{201, 2}});
    memory.activitiesFirstOpenId({4, 2});
    memory.SetMopupStageindexBy(4, 7, 2);
    memory.guildChatMessages(parseAll<LGuildChatInfo>(R"([{"chat_id": 3, "message": "hi", "random_id": 42}])"));
    memory.saveBasic();
    memory.save();

    const std::string onDisk = support::readFile(folder.path() / "user_defaults.json");
    EXPECT_THAT(onDisk, HasSubstr("lmemory_12"));
    // The password hash and the token both start with "secret-", so one search covers the two
    // blobs.
    EXPECT_THAT(onDisk, Not(HasSubstr("secret-")));
    EXPECT_EQ(memory.getMemoryField(12, "welfareView").asUInt(), 4000000000u);
    EXPECT_THAT(JsonView(memory.getMemoryField(12, "readPVPRecords")).asUInts(), ElementsAre(3, 7, 9));

    restart();
    // The basic blob has to come first, since it restores the last server id 12 that tells load()
    // which server blob to read.
    ASSERT_TRUE(memory.loadBasic());
    EXPECT_EQ(memory.accountId(), 5u);
    EXPECT_EQ(memory.passwordHashed(), "secret-hash");
    EXPECT_TRUE(memory.musicOn() && !memory.effectOn());
    EXPECT_EQ(memory.qq_name(), "Ёж");
    EXPECT_EQ(memory.pendingTransactions().at(0).r, "receipt");
    // The user id belongs to the server blob, so it stays 0 until load() has run.
    EXPECT_EQ(memory.userId(), 0u);

    ASSERT_TRUE(memory.load());
    EXPECT_EQ(memory.userId(), PLAYER);
    EXPECT_EQ(memory.token(), "secret-token");
    EXPECT_EQ(memory.lastEnterWelfareView(), 4000000000u);
    EXPECT_THAT(memory.readPVPRecords(), ElementsAre(3, 7, 9));
    EXPECT_THAT(memory.activitiesPassed(), ElementsAre(Pair(201, 2)));
    EXPECT_THAT(memory.activitiesFirstOpenId(), ElementsAre(4, 2));
    EXPECT_EQ(memory.getMopupStageindexBy(4, 7), 2u);
    ASSERT_EQ(memory.guildChatMessages().size(), 1u);
    // No nickname was given; the name is built from the stored random_id, 42.
    EXPECT_EQ(memory.guildChatMessages()[0]->nickname(), "zu42");
}

TEST_F(LifeCycle, ADamagedBlobChangesNothingAndIsLogged) {
    // Besides text that is cut off or not UTF-8, this covers valid JSON that is not an object,
    // such as [1] and 12.
    for (const char* blob : {"", R"({"accountId": 5, "pass)", "\xff\xfe", "[1]", "12"}) {
        // Captured anew for each blob, so a line logged for one cannot satisfy the check for the
        // next.
        support::LogCapture lines;
        engine::userDefaults::setString("lmemory_basic", blob);
        engine::userDefaults::setString("lmemory_0", blob);
        // The right side of || runs only when loadBasic() has returned false, so a pass means both
        // loaders refused the blob.
        EXPECT_FALSE(memory.loadBasic() || memory.load()) << blob;
        EXPECT_THAT(lines.text(), HasSubstr("error reading user default"));
        // The cut-off text holds a readable accountId of 5, yet the id must stay 0: a blob is
        // taken whole or not at all.
        EXPECT_TRUE(memory.musicOn() && memory.accountId() == 0);
    }
}

TEST_F(LifeCycle, BlobsOfOlderVersionsAreRead) {
    // Holds an unsealed password and a number where a list of transactions is expected; neither
    // may make loading fail.
    engine::userDefaults::setString("lmemory_basic",
                                    R"({"password": "plain", "lastServerId": 2, "pendingTransactions": 3})");
    engine::userDefaults::setString(
        "lmemory_2",
        R"({"speedForBattle": 2.0, "mopupStagesVec": [], "isPexaPlatform": true, "hasBindThirdParty": true})");
    // Set before loading to show that the empty mopupStagesVec in the blob does not wipe a choice
    // already made.
    memory.SetMopupStageindexBy(1, 1, 4);

    ASSERT_TRUE(memory.loadBasic() && memory.load());
    EXPECT_EQ(memory.passwordHashed(), "plain");
    // Music is on by default, but a blob without the field reads as off.
    EXPECT_FALSE(memory.musicOn());
    EXPECT_EQ(memory.speedForBattle(), 2u);
    EXPECT_EQ(memory.mopupStagesVec().size(), 1u);

    // Carries the two platform flags from the server blob into the basic one, and the rewritten
    // basic blob no longer holds the password as plain text.
    memory.fixThirdParyLoginForOldVer();
    const Json::Value basic = json(engine::userDefaults::getString("lmemory_basic"));
    EXPECT_TRUE(basic["isPexaPlatform"].asBool() && basic["hasBindThirdParty"].asBool());
    EXPECT_NE(basic["password"].asString(), "plain");
}

TEST_F(LifeCycle, ClearEmptiesTheBlobsOfServers1To99) {
    // Takes both ends of the cleared range and their neighbours: 1 and 99 must go, 0 and 100 must
    // stay.
    for (unsigned server : {0, 1, 99, 100}) {
        memory.lastServerId(server);
        memory.save();
    }
    memory.saveBasic();
    memory.clear();

    EXPECT_FALSE(memory.loadBasic());
    // Server 2 was never saved, and clear() must not leave a key behind for it.
    EXPECT_FALSE(engine::userDefaults::has("lmemory_2"));
    for (unsigned server : {0, 1, 99, 100}) {
        memory.lastServerId(server);
        EXPECT_EQ(memory.load(), server == 0 || server == 100) << server;
    }
}

TEST_F(LifeCycle, TheCurrentServerIsTheLastEnteredThenTheRecommendedThenTheNewest) {
    for (unsigned id : {1, 2, 3}) {
        memory.servers().add(LServerInfo::create());
        memory.servers().last()->serverId(id);
        memory.servers().last()->url(std::to_string(id) + "/");
    }
    // Columns are the last entered server, the recommended one and the expected address. An id of
    // 0 means no choice and passes on to the next rule, but an unknown id 9 ends the search with
    // no address, even when server 2 is recommended.
    const std::tuple<unsigned, unsigned, const char*> cases[] = {
        {0, 0, "3/server.rs"}, {0, 2, "2/server.rs"}, {1, 2, "1/server.rs"}, {0, 9, ""}, {9, 2, ""}};
    for (const auto& [last, recommended, api] : cases) {
        memory.lastServerId(last);
        memory.recommendedServerId(recommended);
        EXPECT_EQ(memory.getCurAPI(), api);
    }
    EXPECT_THAT(log.text(), HasSubstr("no api url"));
}

TEST_F(LifeCycle, RolesAndAccountLinks) {
    // Pairs are server and level. The blank piece is skipped, 4 has no level and so counts as no
    // role, and of servers 3 and 7, both at level 45, the later one wins.
    memory.parseAccountInfos(json(R"({"roles": "3,45;;7,45;9,12;4"})"));
    EXPECT_EQ(memory.getServerIdByMaxLvl(), 7u);
    EXPECT_EQ(memory.getLevelInServer(9), 12u);
    EXPECT_FALSE(memory.isHasRoleInServer(4));
    // An answer without roles clears the earlier ones instead of keeping them.
    memory.parseAccountInfos(json("{}"));
    EXPECT_EQ(memory.getServerIdByMaxLvl(), 0u);

    config.accountQQSupport(1);
    memory.refreshConnectInfo();
    ASSERT_EQ(memory.getConnectCount(), 3u);
    EXPECT_EQ(memory.getNextConnectInfo(0)->type(), ThirdPartyName_t::QQ);
    EXPECT_EQ(memory.getNextConnectInfo(2)->type(), ThirdPartyName_t::Register);
    // Three entries have the indexes 0 to 2, so 3 is past the end and gives null.
    EXPECT_FALSE(memory.getNextConnectInfo(3));
}

TEST_F(LifeCycle, FontsAndStoreChannelFollowTheLanguage) {
    // Columns are language, designed font, expected font and store channel. The designed size is
    // always 30: in Russian, Copperplate becomes ArialMT at 24 while GillSans becomes ArialMT at
    // the full 30.
    const std::tuple<const char*, const char*, mlib::MFontDefinition, const char*> cases[] = {
        {"ru-ru", "Copperplate-Bold", {"ArialMT", 24}, "googleplay_ru"},
        {"ru-ru", "GillSans", {"ArialMT", 30}, "googleplay_ru"},
        {"zh-cn", "Copperplate-Light", {"STHeitiSC-Medium", 22}, "appstore"},
        {"pt-br", "GillSans", {"GillSans", 30}, "googleplay_br"},
        {"ko-kr", "Copperplate-Bold", {"Copperplate-Bold", 30}, "googleplay_ko"},
    };
    for (const auto& [language, designFont, font, channel] : cases) {
        memory.language(language);
        EXPECT_EQ(memory.getFontDefinition(designFont, 30), font) << language;
        EXPECT_EQ(memory.getIAPChannel(), channel);
    }
    // Runs in Korean, the language the loop set last. The label type alone decides font and size
    // here, so the name "x" and size 1 are ignored.
    EXPECT_EQ(memory.getFontDefinition(LabelType::Small, "x", 1), (mlib::MFontDefinition{"loc/MalgunGothic.ttf", 18}));
    EXPECT_EQ(memory.getFontDefinition(LabelType::Navigation, "x", 1),
              (mlib::MFontDefinition{"loc/YDIWinIIB.ttf", 24}));
}

TEST_F(LifeCycle, OnlyAQuickReplySetsTheClock) {
    // The request left 1 + transit seconds ago and 1 second is taken off as the server's share.
    // Half of the rest is added to the server's time in whole seconds: 2 gives 1000 + 1, 5 gives
    // 1000 + 2. A transit of 6 or below zero is refused and the offset stays 0.
    const std::pair<long, long> offsetByTransit[] = {{2, 1001}, {5, 1002}, {6, 0}, {-1, 0}};
    for (const auto& [transit, offset] : offsetByTransit) {
        // Without this, a refused reply would still show the offset of the case before it.
        memory.reset();
        memory.updateServerTime(NOW + 1000, NOW - 1 - transit, 1);
        EXPECT_EQ(memory.serverTime(), NOW + offset) << transit;
    }
    replyAt(-5);
    EXPECT_EQ(memory.serverTime(), NOW);
    EXPECT_THAT(log.text(), HasSubstr("invalid server time -5"));
}

TEST_F(LifeCycle, TheServerDayDoesNotDependOnTheDevicesZone) {
    memory.timeZoneOffset(8 * HOUR);
    // In these zone strings the sign is reversed, so MSK-3 is three hours ahead of UTC. One zone
    // is off by a quarter hour, and the last has summer time, which July falls in.
    for (const char* zone : {"UTC0", "MSK-3", "NPT-5:45", "PST8PDT,M3.2.0,M11.1.0"}) {
        SCOPED_TRACE(zone);
        engine::clock::setTimeZone(zone);
        // NOW is noon UTC, thus 20:00 on a server 8 hours ahead: its day began 20 hours ago and
        // ends in 4. An argument of 0 stands for the current server time.
        EXPECT_THAT(memory.getStartAndEndServerTimeOfDay(0), Pair(NOW - 20 * HOUR, NOW + 4 * HOUR));
        // The end of one day is already the start of the next, so midnight itself belongs to the
        // new day.
        EXPECT_EQ(memory.getStartAndEndServerTimeOfDay(NOW + 4 * HOUR).first, NOW + 4 * HOUR);
        EXPECT_EQ(memory.serverTimeStruct().tm_hour, 20);
        // This timestamp is shifted so that the device's own local conversion shows the server's
        // hour.
        EXPECT_EQ(engine::clock::localTime(memory.serverTimeFixedWithTimeZoneOffset()).tm_hour, 20);

        // Months count from 0 and years from 1900, so this is 1 July 2023, 08:00 on the server,
        // which is midnight UTC.
        std::tm summerMorning{.tm_hour = 8, .tm_mday = 1, .tm_mon = 6, .tm_year = 123};
        EXPECT_EQ(memory.getServerTimeStamp(&summerMorning), 1688169600);
    }
}

TEST_F(LifeCycle, ANewDayIsAnnouncedOnceEvenAfterACountDownSawItFirst) {
    listenTo({LMemory::EVENT_DATE_CHANGED, LMemory::EVENT_DATA_RELOADED_AFTER_DATE_CHANGED});
    // The first reply only sets the clock; being five days ahead of the device is no change of
    // day.
    replyAt(NOW + 5 * DAY);
    EXPECT_THAT(heard, IsEmpty());
    replyAt(NOW + 6 * DAY);
    EXPECT_THAT(heard, ElementsAre("event_date_changed"));
    EXPECT_THAT(outbox.calls, IsEmpty()) << "nobody is logged in";

    heard.clear();
    memory.userId(PLAYER);
    // Passes midnight by 10 seconds. Reading the remaining time notices the new day first, and the
    // replies after it must still produce one announcement, not none or two.
    engine::clock::advance(12 * HOUR + 10);
    EXPECT_EQ(memory.serverRemainTimeOfDay(), DAY - 10);
    replyAt(memory.serverTime());
    replyAt(memory.serverTime());
    ASSERT_THAT(outbox.calls, ElementsAre("reload"));
    // The second event waits for the reload to succeed, so it is heard only once the kept callback
    // runs.
    outbox.reply();
    EXPECT_THAT(heard, ElementsAre("event_date_changed", "event_data_reloaded_after_date_changed"));
}

TEST_F(LifeCycle, DailyRecordsAnnounceAChange) {
    listenTo({LMemory::EVENT_DAILY_DATE_CHANGED, LMemory::EVENT_DAILY_ACTIVE_DATE_CHANGED,
              LMemory::EVENT_DAILY_SHOP_CHANGED});
    // One JSON text feeds three record types, each reading the fields it knows.
    const auto store = [this](const char* record) {
        memory.dailyInfo(parse<LUserDailyInfo>(record));
        memory.dailyActive(parse<LUserDailyActive>(record));
        memory.dailyShop(parse<LUserDailyShop>(record));
    };
    store(R"({"last_update": 20231115})");
    // Same date with another count: a changed record is no news unless last_update differs, and
    // neither is the first record ever stored.
    store(R"({"last_update": 20231115, "arena_refresh_count": 1})");
    EXPECT_THAT(heard, IsEmpty());

    store(R"({"last_update": 20231116, "arena_hasbuys": "4,5"})");
    EXPECT_THAT(heard,
                ElementsAre("event_daily_date_changed", "event_daily_active_date_changed", "event_daily_shop_changed"));
    // Null must not take the record away; the purchases parsed above are still there as 4 and 5.
    memory.dailyShop(nullptr);
    EXPECT_TRUE(memory.dailyShop());
    EXPECT_THAT(memory.arena_hasbuys(), ElementsAre("4", "5"));
}

}  // namespace
