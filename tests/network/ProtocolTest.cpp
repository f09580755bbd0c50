/*
 * Checks the client's side of the protocol: how parameters are encoded, how replies are inflated
 * and parsed, which reaction a return code sets off, when a token is renewed and how pushed
 * updates reach memory. Each test sends real requests through the fixture's loopback server and
 * then looks at the player's memory, the actions received, the messages shown or the log. Since a
 * canned reply serves once, follow-up requests get an empty success unless a test files an answer
 * for them first.
 */
#include "tests/network/NetworkTest.h"

#include "Classes/module/LGuild.h"
#include "Classes/module/LUserGuildInfo.h"
#include "mlib/c++/mlib_utils.h"

#include <zlib.h>

namespace {

class ProtocolTest : public NetworkTest {
protected:
    // The buffer starts at zlib's worst-case size; compress() then stores the real length in size,
    // and the rest is cut off before encoding. Only the body is taken over: the result has status
    // 200 and no delay.
    static Canned compressed(Canned reply) {
        std::string packed(compressBound(reply.body.size()), '\0');
        uLongf size = packed.size();
        compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(reply.body.data()),
                 reply.body.size());
        return {mlib::base64_encode(packed.substr(0, size)), 200, "M-Message-Compressed"};
    }
    // Carries the updates on a successful check-in, whose own reply has nothing else in it.
    void push(const std::string& updates) { succeed(center.checkin(), "'update': {" + updates + "}"); }
    /// Taps the last alert's button, if it does anything, and answers all that was shown.
    static std::string shownUntilOk() {
        // The button is taken out before it runs, so it cannot fire twice, and what it leads to is
        // noted after the alert itself. An alert that returns to the login thus reads "alert ... >
        // login", and silence gives an empty text.
        if (const auto button = std::exchange(alertButton, nullptr)) button();
        std::string text;
        for (const std::string& each : takeShown()) text += (text.empty() ? "" : " > ") + each;
        return text;
    }
};

TEST_F(ProtocolTest, PostsTheCommonParametersFirstAndEncodesValues) {
    succeed(center.updateBulletin("a .-_~!*()'Я"));
    // Dot, hyphen and underscore are escaped too, even in the action's name, while ~!*()' stay as
    // they are. The Cyrillic letter is two UTF-8 bytes, hence %d0%af, in lower-case hex.
    EXPECT_EQ(lastRequest.body,
              "&_spec=abcd1234&_msg=guild%2ebroadcast&_sig=7%2etok%2e1700136000&b=a%20%2e%2d%5f~!*()'%d0%af");
    EXPECT_EQ(lastRequest.get_header_value("M-Compress-Message"), "1");
}

TEST_F(ProtocolTest, InflatesACompressedReply) {
    EXPECT_TRUE(exchange(center.claimDailyCash(), compressed(envelope(0, "'user': {'cash': 5}"))).succeeded);
    EXPECT_EQ(player()->cash(), 5);
}

TEST_F(ProtocolTest, ABrokenReplyEndsInAnAlertAndChangesNothing) {
    // Whole, this reply would set the cash to 5, so a player who still has 100 shows that no part
    // of a damaged one was applied.
    const std::string sound = envelope(0, "'user': {'cash': 5}").body;
    const std::string packed = compressed({sound}).body;
    // A body counts as packed only under the exact header name: in lower case the base64 text goes
    // to the JSON parser, while a plain body under the right name fails to inflate. The last two
    // rows cover codes beyond 16 bits: 70000 keeps its low bits, 70000 - 65536 = 4464, but 65536
    // would become 0, a success, and is reported as 0xffff instead.
    const struct {
        Canned reply;
        unsigned code;
    } cases[] = {
        {{"<html>Bad gateway</html>"}, RC_INVALID_JSON},
        {{""}, RC_INVALID_JSON},
        {{sound.substr(0, sound.size() - 3)}, RC_INVALID_JSON},
        {{"[0]"}, RC_INVALID_JSON},
        {{"{}"}, RC_INVALID_JSON},
        {{R"({"rc": "0"})"}, RC_INVALID_JSON},
        {{R"({"rc": -1})"}, RC_INVALID_JSON},
        {{R"({"rc": 0.5})"}, RC_INVALID_JSON},
        {{R"({"rc": null})"}, RC_INVALID_JSON},
        {{std::string(5000, '[')}, RC_INVALID_JSON},
        {{packed, 200, "m-message-compressed"}, RC_INVALID_JSON},
        {{sound, 200, "M-Message-Compressed"}, RC_INFLATE_FAILED},
        {{packed.substr(0, 20), 200, "M-Message-Compressed"}, RC_INFLATE_FAILED},
        {{sound, 500}, RC_NETWORK_ERROR},
        {envelope(70000), 4464},
        {envelope(65536, "'user': {'cash': 5}"), 0xffff},
    };
    for (const auto& [reply, code] : cases) {
        SCOPED_TRACE(reply.body.substr(0, 40));
        const Outcome outcome = exchange(center.claimDailyCash(), reply);
        EXPECT_TRUE(outcome.failed);
        EXPECT_EQ(outcome.code, code);
        // Exactly one message for each case, as takeShown() empties the list every time round.
        EXPECT_THAT(takeShown(), ElementsAre(testing::StartsWith("top ")));
        EXPECT_EQ(player()->cash(), 100);
        EXPECT_EQ(memory.today(), 19676u);
        EXPECT_EQ(busyOverlays, 0);
    }
}

TEST_F(ProtocolTest, AnUnreachableServerIsANetworkError) {
    center.api("");
    EXPECT_EQ(succeed(center.checkin()).code, RC_NETWORK_ERROR);
}

TEST_F(ProtocolTest, EveryReplySetsTheClock) {
    // Logged out, so that the new zone sets off no reload.
    memory.userId(0);
    // The code is a refusal, which shows that the clock is taken from failed replies as well.
    exchange(center.checkin(),
             {quoted(engine::format("{'rc': 20101, 'st': %ld, 'today': 5, 'time_zone': -3600}", NOW + 90))});
    EXPECT_EQ(memory.serverTime(), NOW + 90);
    EXPECT_EQ(memory.today(), 5u);
    EXPECT_EQ(memory.timeZoneOffset(), -3600);
}

TEST_F(ProtocolTest, ANewServerDayReloadsTheDailyCounters) {
    // The clock is about to jump a day, to the expiry set at login; without this the check-in
    // would renew the token and add a request.
    memory.tokenExpireAt(NOW + 9 * DAY);
    listenTo({LMemory::EVENT_DATE_CHANGED, LMemory::EVENT_DATA_RELOADED_AFTER_DATE_CHANGED});
    // Both replies need tomorrow's time, because the default envelope would set the clock back to
    // NOW.
    const Canned tomorrow{quoted(engine::format("{'rc': 0, 'st': %ld}", NOW + DAY))};
    answer("user.get_data_rely_on_date_change", tomorrow);
    exchange(center.checkin(), tomorrow);
    EXPECT_THAT(takeReceived(), ElementsAre("guild.checkin", "user.get_data_rely_on_date_change"));
    EXPECT_THAT(heard, ElementsAre(LMemory::EVENT_DATE_CHANGED, LMemory::EVENT_DATA_RELOADED_AFTER_DATE_CHANGED));
}

TEST_F(ProtocolTest, OnlyAForegroundRequestCoversTheScreenAndNotWhileItIsHandled) {
    LHttpRequest* request = center.checkin();
    // The overlay is already closed when the reply's handlers run, so a handler can open a screen
    // of its own.
    request->onReply([](LHttpResponse&) { EXPECT_EQ(busyOverlays, 0); });
    request->send();
    // Checked before the loop runs: send() puts the overlay up at once, and only the reply takes
    // it down.
    EXPECT_EQ(busyOverlays, 1);
    EXPECT_EQ(request->priority(), LHttpRequest::PRIORITY_HIGH);

    request = center.checkin();
    request->sendInBackground();
    // Still the one overlay of the first request; the background request adds none.
    EXPECT_EQ(busyOverlays, 1);
    EXPECT_EQ(request->priority(), LHttpRequest::PRIORITY_NORMAL);
    loop.runUntilIdle();

    request = center.checkin();
    // A request cancelled before it is sent must not leave an overlay behind either.
    request->cancel();
    request->send();
    loop.runUntilIdle();
    EXPECT_EQ(busyOverlays, 0);
}

TEST_F(ProtocolTest, EachCodeGetsItsReaction) {
    // Each text is what shownUntilOk() builds, with the effect of the button after " > ". An empty
    // one means that the player sees nothing. The 5 in the text for 21105 is friend.send_limit
    // from the test tables.
    const std::pair<unsigned, const char*> cases[] = {
        {10001, ""},
        {10003, ""},
        {10017, "alert 您的密码已经被修改，请重新登录！如果有疑问请联系客服。 > login"},
        {20101, "coin prompt"},
        {20102, "cash prompt"},
        {20202, "top 你今日已经领取过了。"},
        {20203, "top 每日金币奖励活动结束！"},
        {20802, "top 符石已经达到最大等级。"},
        {21105, "tip 您今日领取的体力已经达到上限。每天只能接受 5 次好友赠送。"},
        {21106, "tip 您已经达到好友数量上限，无法添加好友。"},
        {21107, "tip 对方好友数量已达上限，无法添加好友。"},
        {21108, "tip 这个玩家已经是你的好友了。"},
        {21501, "tip 申请已过期。"},
        {21503, "tip 糟糕！你不能执行这个操作。"},
        {21505, "top 很遗憾，你被踢出了zu村。 > guild"},
        {21507, "tip 该名称已经被占用。"},
        {21508, "top zu村等级不足！"},
        {21509, "tip 先给自己取个名字，再来创建zu村吧。"},
        {21543, "tip 先给自己取个名字，再来加入zu村吧。"},
        {23703, "top 所选关卡拥有剩余攻击次数，不需购买。"},
        {50005, "top 您的登陆已过期, 请重新登陆 > restart"},
        {50010, ""},
        {50011, "top 游戏数据有变更，请重新载入。 > restart"},
        {50013, "top 你的账号在其他设备上登陆了。是否重新登陆？ > restart"},
        {50015, "top update to  > store"},
        {60001, "top 错误解析服务器返回文本。 > restart"},
        {60002, "top 错误解析服务器返回文本。 > restart"},
        {60003, "top 网络错误，请重试！"},
        {12345, "top 发生未知错误，错误代码 = 12345\n点击确定重新加载。 > restart"},
    };
    // Gives the player a guild and saves it, so that the checks after the loop can tell that a
    // reaction has cleared it.
    memory.guild(parse<LGuild>(R"({"guild_id": 5})"));
    memory.save();
    for (const auto& [code, reaction] : cases) {
        fail(center.checkin(), code);
        EXPECT_EQ(shownUntilOk(), reaction) << code;
        fail(center.listen(0), code);
        // In the background the codes above 60000 stay silent; the others react as they do in the
        // foreground.
        EXPECT_EQ(shownUntilOk(), code > 60000 ? "" : reaction) << code << " in the background";
    }
    EXPECT_TRUE(memory.pwdChange());
    EXPECT_EQ(memory.guild()->guildId(), 0u);
    EXPECT_THAT(takeReceived(), testing::Contains("guild.get_applications"));

    // Reads the state back as a new start would: the account survives, so the player can log in
    // again, but the token is gone.
    restart();
    memory.loadBasic();
    memory.load();
    EXPECT_EQ(memory.accountId(), 70u);
    EXPECT_EQ(memory.token(), "");
}

TEST_F(ProtocolTest, ACallerCanKeepTheReactionAway) {
    // The "%s" is there for the log: a call that took the reply as its format string would look
    // for an argument to fill it.
    answer("guild.checkin", envelope(RC_NOT_ENOUGH_CASH, "'why': '100%s'"));
    LHttpRequest* request = center.checkin();
    // Marking the error as handled inside the callback is early enough, since the standard
    // reaction comes after it.
    request->onError([](LHttpResponse& reply) { reply.isErrorHandled(true); });
    request->send();
    loop.runUntilIdle();
    EXPECT_THAT(shown, IsEmpty());
    EXPECT_THAT(log.text(), HasSubstr("response error: {"));
}

TEST_F(ProtocolTest, ABrokenAccountReplyIsNotLogged) {
    // Cut off in the middle, so it cannot be parsed, yet the token is already readable in it. The
    // log may report the failure but not the body.
    exchange(center.auth("secret", "", false), {R"({"rc": 0, "token": "precious", "acc)"});
    EXPECT_THAT(log.text(), HasSubstr("response error: "));
    EXPECT_THAT(log.text(), Not(HasSubstr("precious")));
}

TEST_F(ProtocolTest, AServerMessageSilencesTheCallerButReleasesIt) {
    for (const auto& [behavior, sequel] : {std::pair(1, " > quit"), {2, " > restart"}, {3, ""}}) {
        answer("guild.checkin",
               envelope(RC_SERVER_MESSAGE, "'title': 'T', 'message': 'M', 'update': {'user': {}}, 'behavior': " +
                                               std::to_string(behavior)));
        // Both callbacks hold a copy, so a use count of 1 at the end proves that they were
        // released although neither ran.
        const auto held = std::make_shared<int>();
        LHttpRequest* request = center.checkin();
        request->onSuccess([held] { ADD_FAILURE(); });
        request->onError([held] { ADD_FAILURE(); });
        request->send();
        loop.runUntilIdle();
        EXPECT_EQ(held.use_count(), 1);
        EXPECT_EQ(shownUntilOk(), std::string("T|M|关闭") + sequel);
        // The pushed 'user' is an empty object, and fields it does not name keep their values.
        EXPECT_EQ(player()->cash(), 100);
    }
}

// The limit is one hour: with exactly that left nothing is renewed. One second less is near
// enough, but neither an invite code nor a failed check-in sets the renewal off; the next
// successful check-in does.
TEST_F(ProtocolTest, ATokenNearExpiryIsRenewed) {
    memory.tokenExpireAt(NOW + HOUR);
    succeed(center.checkin());
    memory.tokenExpireAt(NOW + HOUR - 1);
    succeed(center.UseInviteCode(1));
    fail(center.checkin(), RC_NOT_ENOUGH_COIN);
    EXPECT_THAT(takeReceived(), Not(testing::Contains("account.auth")));

    answer("account.auth",
           envelope(0, "'account': {'account_id': 70}, 'user_id': 7, 'token': 'new', 'expire': 1800000000"));
    succeed(center.checkin());
    // The renewal follows the check-in, so it is the last request seen. It sends the stored
    // password hash as it is.
    EXPECT_EQ(lastRequest.body, "&_spec=abcd1234&_msg=account%2eauth&id=70&pass=secret&check=0");
    EXPECT_EQ(memory.token(), "new");
    EXPECT_EQ(memory.tokenExpireAt(), 1800000000u);
}

TEST_F(ProtocolTest, ABanFoundByARenewalStopsFurtherRenewals) {
    // Already due, so the first check-in asks for a renewal, and the answer to that carries the
    // ban.
    memory.tokenExpireAt(NOW);
    answer("account.auth", envelope(0, "'forbidden_time': 99, 'token': 'new'"));
    succeed(center.checkin());
    succeed(center.checkin());
    EXPECT_THAT(takeReceived(), ElementsAre("guild.checkin", "account.auth", "guild.checkin"));
    EXPECT_THAT(shown, ElementsAre("banned until 99"));
    // The token that came with the ban is not taken over. The expiry moves 100 days ahead instead,
    // which is why the second check-in sends no renewal.
    EXPECT_EQ(memory.token(), "tok");
    EXPECT_EQ(memory.tokenExpireAt(), NOW + 100 * DAY);
}

TEST_F(ProtocolTest, PushedRecordsApplyInNameOrderEvenFromAFailure) {
    // Fetched before the push and read after it, so the update has to change this object and not
    // replace it.
    LUser* profile = player();
    listenTo({LMessageCenter::EVENT_ACHIEVEMENT_CHANGED, LMemory::EVENT_GUILD_DATA_UPDATED});
    // In the written order 'clr_g' would come after 'guild'; by name it comes before, so guild 2
    // is still there at the end. 'achievement' is likewise heard first, though written later.
    fail(center.checkin(), RC_NOT_ENOUGH_COIN, R"('update': {'user': {'cash': 5}, 'guild_info': {'guild_id': 2},
        'guild': {'guild_id': 2}, 'clr_g': {'guild_id': 1}, 'achievement': {}, 'guild_app': [{}, {}], 'novelty': 1,
        'operational_activities': [{}]})");
    EXPECT_EQ(profile->cash(), 5);
    EXPECT_EQ(memory.guildInfo()->guildId(), 2u);
    EXPECT_EQ(memory.guild()->guildId(), 2u);
    EXPECT_EQ(memory.guildApplications().size(), 2u);
    EXPECT_EQ(memory.userActivities().size(), 1u);
    // The guild event is heard once, however many guild entries the update holds.
    EXPECT_THAT(heard, ElementsAre(LMessageCenter::EVENT_ACHIEVEMENT_CHANGED, LMemory::EVENT_GUILD_DATA_UPDATED));
    EXPECT_THAT(log.text(), HasSubstr("Got server pushed notif 'novelty'"));

    push("'guild': null");
    EXPECT_FALSE(memory.guild());
}

TEST_F(ProtocolTest, PushedHintsFetchTheirData) {
    push("'f': 1, 'freq': 1, 'mail': 1, 'rating': 1, 'pwd_change': 1");
    // Four of the hints each bring one fetch, compared without regard to order. The password hint
    // fetches nothing and leads to the login screen.
    EXPECT_THAT(takeReceived(), testing::UnorderedElementsAre("guild.checkin", "friend.get_list", "friend.get_requests",
                                                              "mail.get_mails", "user.get_campaign_ratings"));
    EXPECT_THAT(shownUntilOk(), testing::EndsWith(" > login"));
}

TEST_F(ProtocolTest, APushedAbilityIsShownUnlessAGrowthScreenIsOpen) {
    player()->ability(10);
    push("'battle_ability': 20");
    // With the flag set, the second push still raises the ability to 30 but shows nothing.
    memory.isGrowthing(true);
    push("'battle_ability': 30");
    EXPECT_THAT(shown, ElementsAre("ability 10 to 20"));
    EXPECT_EQ(player()->ability(), 30u);
    EXPECT_EQ(memory.abilityMark(), 10);
}

TEST_F(ProtocolTest, MisplacedPushesAreIgnored) {
    // Without a profile, a pushed user must not create one.
    memory.hostProfile(nullptr);
    push("'user': {}, 'battle_ability': 1");
    EXPECT_FALSE(memory.hostProfile());
    // An update that is a list instead of an object is passed over, and the reply itself still
    // succeeds.
    EXPECT_TRUE(succeed(center.checkin(), "'update': ['user']").succeeded);
}

}  // namespace
