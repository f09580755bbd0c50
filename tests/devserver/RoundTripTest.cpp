// The real client against the real server program, over HTTP.

#include <future>
#include <thread>

#include "Classes/module/LBattleReport.h"
#include "Classes/module/LGUserCampaignRating.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LServerInfo.h"
#include "Classes/module/LTroop.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserProp.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LBraveArenaSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "devserver/core/Files.h"
#include "devserver/core/Json.h"
#include "engine/files/Plist.h"
#include "host/LocalServer.h"
#include "tests/support/ClientStateTest.h"
#include "tests/support/Http.h"
#include "tests/support/SampleWorld.h"

namespace {

using server::object;

// The client runs inside the test process and the server as a LocalServer on a temporary folder.
// send() puts a client request through the real network code, while program->control() steers the
// server from outside the game's protocol: clock, accounts, grants and prepared replies. Checks on
// `memory` therefore show what the client made of the server's answers.
class RoundTripTest : public support::ClientStateTest {
protected:
    RoundTripTest() {
        support::loadSampleWorld();
        startBoth();
    }

    /// Only what each side has saved is left afterwards.
    void startBoth() {
        // The old server has to be gone before the new one opens the same folder. Assignment alone
        // would start the new one first, since the right-hand side is evaluated before the old
        // pointer is released.
        program.reset();
        program = host::LocalServer::start(serverData.path());
        // Needs the new program, because the time is also sent to it. Passing the client's current
        // time keeps a moved clock where the test left it.
        setClocks(engine::clock::now());
        restart();
        // The list is built again at each start because it holds the address of the program just
        // started.
        auto* first = LServerInfo::create();
        first->serverId(1);
        first->url(program->address() + "/s1/");
        memory.servers(Array<LServerInfo>::create({first}));
        if (memory.loadBasic()) memory.load();
        // Comes last, as the address is taken from the server list and state set up above.
        center.api(memory.getCurAPI());
    }

    // Both sides are set together, so that expiry times and day changes worked out by one agree
    // with the other. The server must be running.
    void setClocks(long time) {
        engine::clock::freeze(time);
        program->control("clock", object({{"now", time}}));
    }

    /// Answers the return code once the request and all that it set off are done. No screen is involved.
    unsigned send(LHttpRequest* request) {
        // Only the error callback changes this, so 0 stands for success. The callbacks hold it by
        // reference, which is sound because the loop is drained before this function returns.
        unsigned code = 0;
        request->isBackground(true);
        request->onSuccess([&, request](auto*) { context = request->parsedResponse()->context(); });
        request->onError([&, request](auto*) {
            code = request->parsedResponse()->returnCode();
            // Marks the failure as dealt with, since the test judges the return code itself.
            request->parsedResponse()->isErrorHandled(true);
        });
        request->send();
        loop.runUntilIdle();
        return code;
    }

    // Authenticates with the stored password, then loads the account, so a login or a saved state
    // must already have supplied the credentials. A failed ASSERT leaves only this helper, and the
    // calling test runs on.
    void enter() {
        ASSERT_EQ(send(center.auth(memory.passwordHashed(), "", false)), 0u);
        ASSERT_EQ(send(center.loadAllInfos()), 0u);
    }

    // Has the server supply a prepared account by name, and makes three client requests: platform
    // login, authentication and full load. Tests that index the request log count on that number.
    // An unknown name makes control() throw.
    void enterAs(const std::string& name) {
        const Json::Value login = program->control("account", object({{"name", name}}));
        ASSERT_EQ(send(center.pexaLogin(login["token"].asString(), login["uid"].asString())), 0u);
        enter();
    }

    // Takes a full address on this server or a bare path, and cuts off the base because the client
    // already holds it. It blocks its caller and uses neither the main loop nor the game's client,
    // so it can also run on another thread.
    httplib::Result get(const std::string& url) const {
        const std::string& base = program->address();
        return httplib::Client(base).Get(url.starts_with(base) ? url.substr(base.size()) : url);
    }

    // Sets a rule that catches the next request matching "msg" and is then spent. "msg" can be a
    // message name, a file path or "*", and "kind" chooses what happens to the reply.
    void nextReply(const std::string& rule) { program->control("reply", json(rule)); }

    // Bound once for the whole test, so restart() must leave this instance in place.
    LMessageCenter& center = *LMessageCenter::SharedInstance();
    // Declared before `program` so that it is destroyed after it: the server stops before its
    // folder goes.
    support::TemporaryFolder serverData;
    std::unique_ptr<host::LocalServer> program;
    support::MainLoop loop;
    // The object parsed from the last successful reply. A failed request leaves the earlier one
    // here.
    Ref<engine::Object> context;
};

TEST_F(RoundTripTest, ANewPlayerIsTheSamePlayerAfterBothSidesRestart) {
    ASSERT_EQ(send(center.playAsGuest()), 0u);
    ASSERT_EQ(send(center.sendNewUserMessage(memory.accountId(), memory.passwordHashed(), 10230)), 0u);
    enter();
    // The space, the ampersand and the plus have meanings of their own in URL-encoded text, and
    // the first letters are not ASCII, so a slip in escaping or decoding would change the name.
    ASSERT_EQ(send(center.setNickname("Ёжик & Co+1")), 0u);
    // Read now, because the profile is gone from the client's memory after the restart.
    const unsigned userId = memory.userId();

    startBoth();
    // Proves that the values checked below come from the server and not from before the restart.
    // The profile is then requested before enter(), so that only the saved token can vouch for the
    // player.
    ASSERT_EQ(memory.hostProfile(), nullptr);
    EXPECT_EQ(send(center.loadProfile(userId)), 0u) << "the saved token still holds";
    enter();
    EXPECT_EQ(memory.hostProfile()->userId(), userId);
    EXPECT_EQ(memory.hostProfile()->nickname(), "Ёжик & Co+1");
    ASSERT_EQ(memory.mainCards().size(), 1u);
    EXPECT_EQ(memory.getUserCard(memory.formation()->captain())->cardId(), 10230u);
    EXPECT_TRUE(memory.achievements()->collection().contains(10230));
    EXPECT_EQ(memory.achievements()->newbieFlag(), 0u);
}

TEST_F(RoundTripTest, ATokenNearExpiryIsRenewedAndAWrongOneRefused) {
    enterAs("novice");
    const std::string first = memory.token();
    // A hundred seconds before expiry the old token is still accepted, and the same reply brings
    // its successor. The second request below then shows that the server takes the new one.
    setClocks(memory.tokenExpireAt() - 100);
    EXPECT_EQ(send(center.getFormation()), 0u);
    EXPECT_NE(memory.token(), first);
    EXPECT_GT(memory.tokenExpireAt(), memory.serverTime() + 4 * HOUR);
    EXPECT_EQ(send(center.getFormation()), 0u);

    // A token that the server does not know is refused with a code of its own, not renewed.
    memory.token("0123");
    EXPECT_EQ(send(center.getFormation()), 50005u);
}

TEST_F(RoundTripTest, PushedUpdatesReachTheClient) {
    enterAs("novice");
    // Changes the account on the server only. The client learns of it from the reply to the next
    // request, here one for the formation, which has nothing to do with cash or cards.
    program->control("grant", object({{"reward", "cash,70;m,11150"}}));
    setClocks(NOW + DAY);
    send(center.getFormation());
    // The novice starts with 50, and the grant adds 70.
    EXPECT_EQ(memory.hostProfile()->cash(), 120);
    EXPECT_TRUE(memory.achievements()->collection().contains(11150));
    // Days are counted by whole division of the time. The clock was moved before the request, so
    // the reply already belongs to the next day.
    EXPECT_EQ(memory.dailyInfo()->lastUpdate(), (NOW + DAY) / DAY);
}

TEST_F(RoundTripTest, TheVeteranLoadsWholeAndHisHeroesFightWithTheFiguresShown) {
    enterAs("veteran");
    EXPECT_GE(memory.mainCards().size(), 40u);
    EXPECT_LT(static_cast<int>(memory.mainCards().size()), memory.hostProfile()->getBagCap());
    EXPECT_LE(memory.formation()->supply(), memory.hostProfile()->supply());
    EXPECT_TRUE(memory.capaignRating()->isCampAllRankS(1, 1));
    EXPECT_NE(memory.getBandSpirit(), nullptr);
    for (auto* card : memory.mainCards()) {
        ASSERT_TRUE(card->isMainCard());
        for (const auto slot : LUserCard::EQUIP_SLOTS) EXPECT_NE(card->getUserEquipByType(slot), nullptr);
        EXPECT_NE(memory.getUserSkillByRecordId(card->normalSkill()), nullptr);
    }

    // Without a captain and a spirit nothing is added to a hero's own hit points.
    program->control("set", json(R"({"formation": {"captain": 0, "spirit_captain": 0}})"));
    const Json::Value fight = program->control("simulate", object({{"defender", 1}}));
    ASSERT_EQ(fight["battle"]["attacker"]["units"].size(), 5u);
    for (const Json::Value& unit : fight["battle"]["attacker"]["units"]) {
        // Server and client each work out the hit points with their own code. The record id pairs
        // a fighting unit with the client's card, and the two numbers must be equal, without
        // tolerance.
        LUserCard* card = memory.getUserCard(unit["record_id"].asUInt());
        card->setTotalValue();
        EXPECT_EQ(unit["hp_max"].asInt(), card->total_hp_calculate()) << card->cardId();
    }
}

TEST_F(RoundTripTest, ABraveArenaRunIsReadWholeAndCarriesItsWounds) {
    enterAs("veteran");
    ASSERT_EQ(memory.braveArenaSelf()->status(), 0u);
    ASSERT_EQ(send(center.braveArenaGenerateData()), 0u);
    const LUserBraveArenaSelf* self = memory.braveArenaSelf();
    ASSERT_NE(self->getCaptainCard(), nullptr);
    EXPECT_LE(self->formation()->supplyForBrave(), self->getMaxSupply());
    for (auto* card : memory.braveArenaSelfCards()) {
        ASSERT_NE(card->user_card(), nullptr);
        EXPECT_NE(card->weapon(), nullptr);
        EXPECT_NE(LUserBraveArenaCardSkill::getCardSkillForSelf(card->user_card()->normalSkill()), nullptr);
        // The snapshot shows the health that the server fights with.
        card->user_card()->setTotalValue();
        EXPECT_EQ(static_cast<int>(card->hp_max()), card->user_card()->total_hp_calculate()) << card->card_record_id();
    }
    // One opponent for each id in the arena table, so a longer table needs no change here.
    ASSERT_EQ(memory.braveArenaOpponents().size(), LBraveArenaSpec::getMaxID());
    LUserBraveArenaOpponent* first = memory.braveArenaOpponents().at(0);
    ASSERT_TRUE(first->isReady());
    ASSERT_NE(first->getCaptainCard(), nullptr);
    ASSERT_EQ(send(center.braveArenaGetOpponentCard(first)), 0u);
    EXPECT_TRUE(first->isAllCardFetched());

    ASSERT_EQ(send(center.braveArenaFight(first)), 0u);
    // send() has kept the reply's object, which for a fight is the battle report.
    ASSERT_TRUE(cast<LBattleReport>(context.get())->won());
    EXPECT_TRUE(first->isDead());
    for (std::size_t slot = 0; slot < 6; ++slot) {
        const LTroop* troop = memory.atkTroops().at(slot);
        // Troops stand in the order of the formation's slots, where a record id of 0 marks an
        // empty slot. An empty slot must give an empty troop and not shift the others.
        EXPECT_EQ(troop->isEmpty(), self->formation()->slots()[slot] == 0) << slot;
        EXPECT_TRUE(troop->isEmpty() || troop->isBraveArena()) << slot;
    }

    ASSERT_EQ(send(center.braveArenaRewardReceive(first)), 0u);
    EXPECT_TRUE(first->isRewardReceived());
    LUserBraveArenaOpponent* second = first->getNextOpponent();
    ASSERT_TRUE(second->isReady());
    ASSERT_EQ(send(center.braveArenaFight(second)), 0u);
    // The health left after the second fight, by record id and only for heroes in the band. It has
    // to be taken before the third fight, whose starting health is compared with it.
    std::map<unsigned, float> health;
    for (auto* card : memory.braveArenaSelfCards())
        if (card->isInBand()) health[card->card_record_id()] = card->getHPPercent();
    ASSERT_EQ(send(center.braveArenaRewardReceive(second)), 0u);
    ASSERT_EQ(send(center.braveArenaFight(second->getNextOpponent())), 0u);
    for (auto* troop : memory.atkTroops()) {
        if (troop->isEmpty()) continue;
        // A troop carries a card id while the health is kept by record id, so the own card links
        // the two. This relies on no two arena cards sharing a card id.
        const auto* card =
            memory.braveArenaSelfCards().find([&](auto* own) { return own->user_card()->cardId() == troop->cardId(); });
        // The cast keeps the division from being done in whole numbers. The small tolerance allows
        // for hit points rounded to integers.
        EXPECT_NEAR(static_cast<float>(troop->brave_arena_for_hp_init()) / troop->hp_max(),
                    health.at(card->card_record_id()), 0.001);
    }
    // At least one hero must have been hurt. With everybody at full health the comparison above
    // would hold even if no wounds were carried over.
    EXPECT_LT(
        std::min_element(health.begin(), health.end(), [](auto& a, auto& b) { return a.second < b.second; })->second,
        1);
}

TEST_F(RoundTripTest, TheBagReloadsItsPropsAndGrowsForCash) {
    constexpr unsigned CLONE = 641;
    enterAs("novice");
    program->control("grant", object({{"reward", "p,641,5"}}));
    EXPECT_EQ(send(center.loadProps()), 0u);
    EXPECT_EQ(memory.getProp(CLONE)->amount(), 5);

    // The first expansion takes all of the novice's 50 cash, so the second is refused.
    EXPECT_EQ(send(center.expandCardCap()), 0u);
    EXPECT_EQ(memory.hostProfile()->cash(), 0);
    EXPECT_EQ(send(center.expandCardCap()), RC_NOT_ENOUGH_CASH);
    // The profile is read again from the server, so the 10 shows that one expansion was stored and
    // the refused one added nothing.
    send(center.loadProfile(memory.userId()));
    EXPECT_EQ(memory.hostProfile()->extraBagCap(), 10);
}

TEST_F(RoundTripTest, APlayerWithoutAGuildIsToldSo) {
    enterAs("veteran");
    // This call reports a missing guild as an error code, whereas the guild polls in the next test
    // must answer 0 for the same account.
    EXPECT_EQ(send(center.isJoinGuild()), 20009u);
}

TEST_F(RoundTripTest, EveryBackgroundPollIsAnsweredAndSetsNoTimerInThePast) {
    for (const char* name : {"fresh", "veteran"}) {
        enterAs(name);
        int number = 0;
        // The list is built anew for each account, after its login, so that the requests are made
        // in that account's state.
        for (LHttpRequest* poll : {center.getMails(0),
                                   center.getFriends(),
                                   center.getFriendRequests(false),
                                   center.getGuildChatMessages(0),
                                   center.getGuildMembers(),
                                   center.getWelfareActivitiesAndUserWelfare(),
                                   center.getOpenSpecifiedInstanceZones(),
                                   center.getOperationalActivities(static_cast<ActivityType_t>(25)),
                                   center.getShownCompetitions(),
                                   center.listen(0),
                                   center.getPVPStatus(),
                                   center.getAllUserActivities(),
                                   center.getDefenceRecords(2),
                                   center.getDefenceRecords(11),
                                   center.getEvents(),
                                   center.getLegendStatus(),
                                   center.refreshAttackRecord(),
                                   center.loadDataRelyOnDateChange(),
                                   center.loadGuildInfo(),
                                   center.getCandidates()}) {
            EXPECT_EQ(send(poll), 0u) << name << " poll " << number++;
        }
        // The clock stands still at NOW, so a time at or before it would already have run out.
        EXPECT_GT(memory.legendEndTime(), NOW);
        EXPECT_GT(memory.pvpRefreshTime(), NOW);
    }
}

TEST_F(RoundTripTest, TheBootFilesLeadToTheTablesAndTheArt) {
    const auto remote = engine::Plist::parse(get("/ru-ru/1.0/server.xml")->body);
    ASSERT_EQ(remote["servers"].items().size(), 3u);
    // Follows the last server in the list. Its address must end in a slash, because file names are
    // appended to it directly.
    const std::string url = LServerInfo::serverInfoFromDict(remote["servers"].items().back())->url();
    const Json::Value configs = json(get(url + "server_configs.json")->body);

    const Json::Value tables = json(get(url + "specs/" + configs["spec.version"].asString() + "/spec.json")->body);
    // The tables' signatures joined in the order of spec.json. The client then carries this
    // string, and the guest login must be accepted with it.
    std::string signature;
    for (const Json::Value& file : tables) {
        // The query at the end must not keep the server from finding the file.
        const std::string bytes = get(configs["spec.baseUrl"].asString() + file["name"].asString() + "?_=1")->body;
        EXPECT_EQ(server::fileSignature(bytes), file["sig"].asString());
        signature += file["sig"].asString();
    }
    memory.specSignature(signature);
    EXPECT_EQ(send(center.playAsGuest()), 0u);

    for (const char* list : {"res.list", "ver.list", "allRes.list"})
        EXPECT_TRUE(json(get(configs[list].asString())->body).isArray()) << list;
    const std::string art = configs["res.baseUrl"].asString();
    EXPECT_EQ(get(art + "configs.db")->status, 200);
    // A path that climbs out of the art folder has to be answered as not found.
    EXPECT_EQ(get(art + "../CMakeCache.txt")->status, 404);
}

TEST_F(RoundTripTest, ARuleCatchesOneRequest) {
    enterAs("veteran");
    // Each rule body with the code that the client should report. Unreadable replies, broken or
    // cut off in the middle of the JSON, give 60001, an HTTP error gives 60003, and a code sent by
    // the server comes through unchanged.
    const std::pair<const char*, unsigned> cases[] = {{R"("kind": "broken")", 60001},
                                                      {R"("kind": "status", "status": 500)", 60003},
                                                      {R"("kind": "code", "code": 20101)", 20101},
                                                      {R"("kind": "text", "text": "{\"rc\": 0")", 60001},
                                                      {R"("kind": "json", "json": {"rc": 7})", 7}};
    for (const auto& [rule, code] : cases) {
        nextReply(std::string(R"({"msg": "user.change_nickname_by_cash", )") + rule + "}");
        // The rule names another message, so this request passes and leaves the rule waiting for
        // the rename.
        EXPECT_EQ(send(center.getFormation()), 0u);
        EXPECT_EQ(send(center.changeNicknameByCash("Лис")), code) << rule;
    }
    // The request is carried out as usual and the given JSON is laid over the real reply, so the
    // client sees 3 coins along with the true cash.
    nextReply(R"({"msg": "*", "kind": "merge", "json": {"user": {"coin": 3}}})");
    EXPECT_EQ(send(center.changeNicknameByCash("Лис")), 0u) << "none of the caught requests took the name";
    EXPECT_EQ(memory.hostProfile()->coin(), 3);
    // The veteran starts with 8000 and a rename costs 100. Had any of the five caught requests
    // been carried out, less would be left.
    EXPECT_EQ(memory.hostProfile()->cash(), 7900);

    // A reply that the game could not read has it load the account again in the background; those loads are
    // the game's own, beside the requests that this test sent.
    Json::Value log(Json::arrayValue);
    unsigned loads = 0;
    // Counting starts at 0, so this skips the three requests of enterAs() and the first formation
    // request, and the log begins with the first rename.
    const Json::Value requests = program->control("requests", object({{"from", 4}}))["requests"];
    for (const Json::Value& request : requests) {
        if (request["msg"] == "user.get_all_infos")
            ++loads;
        else
            log.append(request);
    }
    EXPECT_GE(loads, 1u);
    // Five rounds of two requests and the last rename make 11, of which the first formation
    // request was skipped.
    EXPECT_EQ(log.size(), 10u);
    EXPECT_EQ(log[0]["msg"], "user.change_nickname_by_cash");
    EXPECT_EQ(log[0]["params"], json(R"({"n": "Лис"})"));
    EXPECT_EQ(log[0]["time"].asInt64(), NOW);

    // Rules catch plain file requests too, and the second fetch shows that this one is spent after
    // a single use.
    nextReply(R"({"msg": "/server_configs.json", "kind": "status", "status": 503})");
    EXPECT_EQ(get("/s1/server_configs.json")->status, 503);
    EXPECT_EQ(get("/s1/server_configs.json")->status, 200);
    // A rule of unknown kind is refused when it is set, not when a request meets it.
    EXPECT_THROW(nextReply(R"({"msg": "*", "kind": "late"})"), host::ServerError);
    EXPECT_THROW(program->control("account", object({{"name", "nobody"}})), host::ServerError);
}

TEST_F(RoundTripTest, OnlyThisRunsSecretOpensTheControlProtocolAndOnlyForJson) {
    const std::string body = R"({"reward": "cash,900"})";
    // Posts directly instead of through control(), so that each case can choose its own headers
    // and content type.
    const auto grant = [&](const httplib::Headers& headers, const std::string& type) {
        return httplib::Client(program->address()).Post("/control/grant", headers, body, type)->status;
    };
    const httplib::Headers right{{"Authorization", "Bearer " + program->secret()}};
    // A missing, wrong or bare secret gives 403. With the right secret, any type but JSON gives
    // 415.
    const std::tuple<const char*, httplib::Headers, std::string, int> cases[] = {
        {"no secret", {}, "application/json", 403},
        {"another secret", {{"Authorization", "Bearer " + std::string(32, '0')}}, "application/json", 403},
        {"the secret bare", {{"Authorization", program->secret()}}, "application/json", 403},
        {"a web form", right, "application/x-www-form-urlencoded", 415},
        {"plain text", right, "text/plain", 415},
        {"no type", right, "", 415},
    };
    enterAs("veteran");
    for (const auto& [what, headers, type, status] : cases) EXPECT_EQ(grant(headers, type), status) << what;
    EXPECT_EQ(send(center.loadAllInfos()), 0u);
    EXPECT_EQ(memory.hostProfile()->cash(), 8000) << "no refused call granted anything";
    // The type is compared without regard to case or to parameters after the semicolon. This call
    // does grant cash, so it must stay behind the check of the balance.
    EXPECT_EQ(grant(right, "Application/JSON; charset=utf-8"), 200);
}

TEST_F(RoundTripTest, TheRequestLogHidesPasswordsAndTokens) {
    const Json::Value login = program->control("account", object({{"name", "novice"}}));
    ASSERT_EQ(send(center.pexaLogin(login["token"].asString(), login["uid"].asString())), 0u);
    enter();
    // Kept before the change of password, since this is the value that the earlier requests
    // carried.
    const std::string password = memory.passwordHashed();
    send(center.modifyPwd(password, "fox@wood.example", "acorns"));

    const Json::Value log = program->control("requests")["requests"];
    // The whole log is searched as text, so a secret would be found in whatever field it turned
    // up.
    const std::string text = Json::writeString(Json::StreamWriterBuilder(), log);
    for (const std::string& secret : {login["token"].asString(), password, memory.token()})
        EXPECT_THAT(text, testing::Not(testing::HasSubstr(secret)));
    // The entries follow the order of sending: 0 is the platform login, 1 the authentication, 2
    // the full load and 3 the change of password. Ids stay readable, and only the secrets are
    // replaced.
    EXPECT_EQ(log[0]["params"]["token"], "(hidden)");
    EXPECT_EQ(log[0]["params"]["uid"], login["uid"]);
    EXPECT_EQ(log[1]["params"]["pass"], "(hidden)");
    EXPECT_EQ(log[1]["params"]["id"], std::to_string(memory.accountId()));
    EXPECT_EQ(log[3]["params"]["new_pass"], "(hidden)");
}

TEST_F(RoundTripTest, ATimedOutRequestIsDoneAlthoughItsClientHearsNothing) {
    enterAs("veteran");
    nextReply(R"({"msg": "user.change_nickname_by_cash", "kind": "timeout"})");
    // The main thread is busy inside send(), so another one has to wait until the server reports
    // the held request and then release it. The jthread joins at the end of the test, while
    // `program` still exists.
    std::jthread releaser([this] {
        while (program->control("held")["count"] != 1) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        program->control("release");
    });
    EXPECT_EQ(send(center.changeNicknameByCash("Лис")), 60003u);
    // The client was told of a failure, so only a fresh load can show that the server did carry
    // out the rename.
    EXPECT_EQ(send(center.loadAllInfos()), 0u);
    EXPECT_EQ(memory.hostProfile()->realNickname(), "Лис");
}

TEST_F(RoundTripTest, AHeldRequestWaitsForItsReleaseWhileOthersPass) {
    nextReply(R"({"msg": "/server.xml", "kind": "hang"})");
    // Fetched on another thread, because the call blocks until the release.
    auto held = std::async(std::launch::async, [this] { return get("/ru-ru/1.0/server.xml")->status; });
    // Waits until the server really holds the request. Without this the login below might be sent
    // first and prove nothing.
    loop.runUntil([this] { return program->control("held")["count"] == 1; });
    EXPECT_EQ(send(center.playAsGuest()), 0u);
    // A wait of zero seconds only asks whether the answer is there. These checks are EXPECTs
    // because an early return would skip the release, and the future's destructor would then wait
    // for an answer that is still held.
    EXPECT_EQ(held.wait_for(std::chrono::seconds(0)), std::future_status::timeout);

    program->control("release");
    EXPECT_EQ(program->control("held")["count"], 0);
    // Unlike a "timeout", a "hang" ends in the ordinary reply once it is released.
    EXPECT_EQ(held.get(), 200);
}

}  // namespace
