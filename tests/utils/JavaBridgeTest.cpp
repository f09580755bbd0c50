/*
 * Checks the traffic between the game and the Android activity in both directions. For outgoing
 * calls a test offers a Java method by name and signature, runs a game function and compares the
 * noted call text. For incoming ones it runs a native entry point through callNative and looks at
 * the events heard, requests, opened screens and session memory. A method has to be offered before
 * the game function that calls it runs, and a server reply takes effect once takeRequests is
 * called.
 */
#include "Classes/android/JavaBridge.h"
#include "Classes/module/LMissions.h"
#include "Classes/specs/LIAPProductSpec.h"
#include "Classes/utils/Session.h"
#include "Classes/utils/Store.h"
#include "Classes/utils/ViewEvents.h"
#include "engine/activity/Activity.h"
#include "mlib/ccext/MAppManager.h"
#include "tests/utils/UtilsTest.h"

using namespace lutils;
using namespace engine::activity;

namespace {

// JNI notation for a method that takes one String and returns nothing.
constexpr const char* TAKES_TEXT = "(Ljava/lang/String;)V";

class JavaBridge : public UtilsTest {
protected:
    JavaBridge() {
        listenTo(
            {events::THIRD_PARTY_LOGGED_IN, LMemory::EVENT_IAP_COMPLETED, LMemory::EVENT_CHECK_PERMISSIONS_RESULT});
    }
    // The methods are defined on JavaClass::App, not on the fixture, so each name is taken back
    // here. Otherwise the test that expects missing methods could depend on which test ran before
    // it.
    ~JavaBridge() override {
        for (const auto& name : offered) undefine(JavaClass::App, name);
    }

    /// Gives the activity a method whose calls are noted, with their arguments.
    void offer(const std::string& name, const std::string& signature, Value result = {}) {
        offered.push_back(name);
        // The name and result are captured by copy because the Java call arrives after offer has
        // returned. Only the fixture itself is reached through this.
        define(JavaClass::App, name, signature, [=, this](const Arguments& in) {
            calls.push_back(name);
            // Arguments follow the name, each after a space. A value without text form goes
            // through describe(), so a double and an int end up as in "GoogleBillPay pack USD 4.99
            // 66".
            for (const Value& value : in.values)
                calls.back() += " " + (value.asString().empty() ? value.describe() : value.asString());
            return result;
        });
    }

    Texts offered;
    Texts calls;
};

// No method is offered, so the query has to fall back to false. ElementsAre accepts exactly one
// logged error for the two calls together.
TEST_F(JavaBridge, AMissingMethodIsLoggedAndAnswersNo) {
    EXPECT_FALSE(is_need_check_obb());
    obb_check();
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("do not exist")));
}

TEST_F(JavaBridge, ProductsAndLevelsReachTheActivity) {
    offer("GoogleBillPay", "(Ljava/lang/String;Ljava/lang/String;DI)V");
    offer("AdjustTrackEvent", TAKES_TEXT);
    auto* product = addRow<LIAPProductSpec>();
    product->product_id("pack"), product->currency_sign("USD"), product->currency_amount("4.99");
    // The activity receives the sum of both amounts, 60 + 6 = 66. A month card with the same
    // values sends 0.
    product->cash(60), product->bonus(6);
    handle_deposit(product);
    product->type(LIAPProductSpec::MONTH_CARD);
    handle_deposit(product);
    EXPECT_THAT(calls, ElementsAre("GoogleBillPay pack USD 4.99 66", "GoogleBillPay pack USD 4.99 0"));

    // Levels are rounded down to a milestone: 2 reports 1, 9 reports 3 and 24 reports 20, while
    // 10, 20 and 25 report themselves.
    for (auto [level, milestone] : {std::pair{2, 1}, {3, 3}, {9, 3}, {10, 10}, {20, 20}, {24, 20}, {25, 25}}) {
        track_level_for_adjust(level);
        EXPECT_EQ(calls.back(), "AdjustTrackEvent level" + std::to_string(milestone));
    }
}

TEST_F(JavaBridge, AnInvitationIsCopiedAndTheStoreOffered) {
    offer("setClipboardTxt", TAKES_TEXT);
    offer("openUrl", TAKES_TEXT);
    MAppManager::sharedManager()->appStoreUrl("https://store");
    copy_referral_code("ABCD", "S1");
    answer("btn2");
    EXPECT_THAT(calls, ElementsAre(HasSubstr("setClipboardTxt S1 邀请码: ABCD，"), "openUrl https://store"));
}

TEST_F(JavaBridge, AKnownAccountOnlyWakesTheWaitingBootScene) {
    memory.accountId(5);
    memory.shouldWaitingForThirdPartyLogin(true);
    // Two successes and a late failure arrive, but only one event may result, with no request and
    // no message to the player.
    for (bool success : {true, true, false}) callNative("funcLoginResult", {success, "uid", "token", false, ""});
    EXPECT_THAT(heard, ElementsAre(events::THIRD_PARTY_LOGGED_IN));
    EXPECT_THAT(takeRequests(), IsEmpty());
    EXPECT_EQ(shownText(), "");
}

TEST_F(JavaBridge, AFailedLoginLetsAWaitingBootRetryWithItsAccount) {
    memory.accountId(5);
    memory.shouldWaitingForThirdPartyLogin(true);
    callNative("funcLoginResult", {false, "", "", false, ""});
    answer("btn1");
    EXPECT_EQ(memory.accountId(), 5u);
    EXPECT_THAT(takeOpened(), ElementsAre("boot"));
}

TEST_F(JavaBridge, ANewDeviceLogsInWithThePlatformsAccount) {
    memory.hasBindThirdParty(true);
    reply = R"({"rc": 0, "account": {"account_id": 9, "password": "issued"}})";
    callNative("funcLoginResult", {true, "U", "T", true, "text"});
    EXPECT_FALSE(memory.hasBindThirdParty());
    EXPECT_THAT(takeRequests(), ElementsAre("account.pexa_login sp=1 token=T uid=U"));
    EXPECT_THAT(takeOpened(), ElementsAre("boot"));
    EXPECT_EQ(memory.accountId(), 9u);

    // A reply that names no account is a failure too.
    offer("getUserInfo", "()Ljava/lang/String;", "U,T");
    reply = R"({"rc": 0})";
    login_game_after_has_login_pexa();
    takeRequests();
    EXPECT_EQ(shownText(), "登录验证失败, 请重试!");
    answer("btn1");
    EXPECT_EQ(memory.accountId(), 9u);
    EXPECT_THAT(takeOpened(), ElementsAre("boot"));

    memory.accountId(5);
    reply = R"({"rc": 1})";
    login_game_after_has_login_pexa();
    EXPECT_THAT(takeRequests(), ElementsAre("account.pexa_login sp=1 token=T uid=U"));
    answer("btn1");
    EXPECT_EQ(shownText(), "");
    EXPECT_EQ(memory.accountId(), 5u) << "the boot tries the login again for the same account";
    EXPECT_THAT(opened, ElementsAre("boot"));
}

TEST_F(JavaBridge, APaymentCountsOnceTheProfileIsReloaded) {
    callNative("funcPayResult", {false});
    EXPECT_THAT(shownText(), HasSubstr("失败"));
    answer("btn1");

    memory.userId(PLAYER);
    reply = R"({"rc": 0, "profile": {"user_id": 7, "cash": 66}})";
    callNative("funcPayResult", {true});
    // The payment result alone announces nothing. The event follows when takeRequests delivers the
    // profile, so listeners already find the new cash of 66.
    EXPECT_THAT(heard, IsEmpty());
    takeRequests();
    EXPECT_THAT(heard, ElementsAre(LMemory::EVENT_IAP_COMPLETED));
    EXPECT_EQ(memory.hostProfile()->cash(), 66);
}

TEST_F(JavaBridge, StartUpReportsBecomeEvents) {
    for (bool granted : {false, true}) callNative("funcCheckPermissionsResult", {granted});
    EXPECT_EQ(heard.size(), 1u);

    std::vector<int> numbers;
    // Builds a listener that rewinds the event's buffer before it reads, then takes as many ints
    // as that event carries: two for a status, one for progress.
    const auto read = [&](int count) {
        return [&numbers, count](mlib::MEvent* event) {
            event->buffer().seekBegin();
            for (int i = 0; i < count; ++i) numbers.push_back(event->buffer().next<int>());
        };
    };
    memory.addEventListener(LMemory::EVENT_OBB_UPDATE_STATUS, read(2));
    memory.addEventListener(LMemory::EVENT_OBB_UPDATE_PROGRESS, read(1));
    callNative("update_status", {2, 3});
    // The fraction is cut to whole percent, not rounded: 0.999 gives 99, and 100 appears only at
    // 1.0.
    for (double fraction : {0.999, 1.0}) callNative("update_progress", {fraction});
    EXPECT_THAT(numbers, ElementsAre(2, 3, 99, 100));
}

TEST_F(JavaBridge, RemindersReplaceTheEarlierOnes) {
    offer("cancelAllNotifications", "()V");
    offer("pushLocalNotification", "(ILjava/lang/String;)V");
    // Ten points of energy are missing at 60 seconds each, which gives the reminder after 600
    // seconds.
    config.userEnergyLimit(60), config.userEnergyInterval(60), config.openLevelWorldBoss(21);
    player.energy(50), player.energyTick(NOW);
    memory.missions(LMissions::create());
    // The missions are added out of order but reminded by time. Of 100, 1000 and 3800 seconds only
    // the first and last get a reminder. The cancelling call has to come first, or it would wipe
    // the new ones.
    for (int seconds : {3800, 100, 1000}) {
        auto* mission = LUserMission::create();
        mission->finish_time(NOW + seconds);
        memory.missions()->usermissions().add(mission);
    }
    scheduleNotifications();
    EXPECT_THAT(calls, ElementsAre("cancelAllNotifications", HasSubstr(" 600 zu大人"), HasSubstr(" 100 派遣"),
                                   HasSubstr(" 3800 派遣")));
}

}  // namespace
