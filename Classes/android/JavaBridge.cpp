/*
 * Turns the game's requests into calls on the Java activity, by method name and JNI signature, and
 * handles the platform's login on the game's side. The activity gives the user as text,
 * "uid,token"; send_pexa_login_msg passes both to the game server, and the reply leads to a ban
 * page, to a boot scene that wakes or starts anew, or to showLoginError. The flag in LMemory that
 * a boot scene is waiting decides between waking and restarting. The status texts of the expansion
 * file are chosen here as well.
 */
#include "Classes/android/JavaBridge.h"

#include "Classes/memory/LMemory.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LIAPProductSpec.h"
#include "Classes/utils/Advice.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/utils/Session.h"
#include "Classes/utils/Table.h"
#include "Classes/utils/ViewEvents.h"
#include "engine/activity/Activity.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/MLogger.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MAppManager.h"
#include "mlib/ccext/android/MUtilsAndroid.h"

namespace lutils {
namespace {

namespace activity = engine::activity;
using activity::JavaClass;
using mlib::tr;

constexpr const char* MISSING_METHOD = "do not exist----------";
constexpr const char* TAKES_TEXT = "(Ljava/lang/String;)V";

/// Logs the complaint and answers an empty value when the activity lacks the method.
activity::Value callApp(const char* method, const char* signature, const activity::Arguments& arguments = {},
                        const char* complaint = MISSING_METHOD) {
    // The signature has to match the Java method, as in "(Z)V" for one boolean and no result. A
    // missing method gives no answer at all, which is told apart here from an answer of false.
    const auto answer = activity::call(JavaClass::App, method, signature, arguments);
    if (!answer) mlib::logError(complaint);
    return answer.value_or(activity::Value());
}

const char* levelToken(unsigned level) {
    // Tested from the highest down, so a level gets the last mark it has passed: 22 gives
    // "level20", 9 gives "level3", and 0 to 2 give "level1".
    if (level >= 25) return "level25";
    if (level >= 20) return "level20";
    if (level >= 10) return "level10";
    return level >= 3 ? "level3" : "level1";
}

std::string downloadStatus(int state) {
    // State 15 has no entry and so ends as an empty text. The states 8 and 10 share their wording,
    // as do 9 and 11.
    return pick(state, {
                           {1, "等待下载扩展文件"},
                           {2, "正在查找需要下载的扩展文件"},
                           {3, "正在连接扩展文件的下载服务器"},
                           {4, "正在下载扩展文件"},
                           {5, "扩展文件下载完成"},
                           {6, "暂停下载：没有可用的网络"},
                           {7, "暂停下载"},
                           {8, "暂停下载：WIFI禁用"},
                           {9, "暂停下载：WIFI不可用"},
                           {10, "暂停下载：WIFI禁用"},
                           {11, "暂停下载：WIFI不可用"},
                           {12, "暂停下载：您正在漫游"},
                           {13, "暂停下载：网络设置失败，请检查您的网络"},
                           {14, "暂停下载：存储卡不可用"},
                           {16, "下载失败：扩展文件没有找到"},
                           {17, "下载失败：存储卡空间不足"},
                           {18, "取消下载"},
                           {19, "下载失败"},
                       });
}

std::string obbStatus(int step, int state) {
    // The same state number means something else in each step: 2 is still a search during the
    // download, but a success when verifying or unpacking.
    switch (step) {
        case OBB_DOWNLOAD: return downloadStatus(state);
        case OBB_VERIFY:
            return pick(state, {{1, "正在校验扩展文件"}, {2, "校验扩展文件成功"}, {3, "校验扩展文件失败"}});
        case OBB_UNPACK:
            return pick(state, {{1, "正在解压扩展文件"}, {2, "解压扩展文件成功"}, {3, "解压扩展文件失败"}});
        default: return "";
    }
}

}  // namespace

void checkPermissions() {
    // Calls the activity directly, so a missing method is not logged here. The result comes later,
    // as an event.
    activity::call(JavaClass::App, "checkPermissions", "()V");
}

void restartActivity() {
    callApp("restartActivity", "()V");
}

void open_customer_service() {
    callApp("openCustomerService", "()V", {}, "openCustomerService do not exist----------");
}

void track_level_for_adjust(unsigned level) {
    // Only the mark is sent, not the level, so the levels 10 to 19 all report "level10".
    callApp("AdjustTrackEvent", TAKES_TEXT, {levelToken(level)});
}

void copy_referral_code(const std::string& code, const std::string& serverName) {
    // Puts together the server name, the translated label, the code and a random invitation. That
    // last sentence is picked first and then translated, so it serves as its own key.
    const std::string text = serverName + " " + tr("邀请码") + ": " + code + tr(get_invit_friend_message_random());
    mlib::logInfo("code --" + text);
    if (!activity::call(JavaClass::App, "setClipboardTxt", TAKES_TEXT, {text})) mlib::logInfo(MISSING_METHOD);
    // Only the second button has an action, which opens the store page.
    screens::showAlert({
        .text = tr("复制成功。是否去公布你的邀请码？"),
        .title = tr("复制成功"),
        .button1 = tr("取消"),
        .button2 = tr("确定(OK)"),
        .onButton2 = [] { mlib::openUrl(MAppManager::sharedManager()->appStoreUrl()); },
    });
}

void pexa_deposit(LIAPProductSpec* product) {
    if (!product) return;
    // The price is kept as text in the product, while the Java method takes a double.
    const auto price = mlib::value_from_string<double>(product->currency_amount());
    // The bonus counts as cash received: a pack of 100 with a bonus of 20 passes 120. Any other
    // type of product passes 0.
    const unsigned cash = product->type() == LIAPProductSpec::CASH_PACK ? product->cash() + product->bonus() : 0;
    callApp("GoogleBillPay", "(Ljava/lang/String;Ljava/lang/String;DI)V",
            {product->product_id(), product->currency_sign(), price, cash});
}

std::string get_update_text(const std::string& version) {
    return mlib::trf("游戏有新的版本(%s), 请更新.", version);
}

void pexa_login(unsigned serverId, const std::string& serverName, const std::string& nickname, unsigned userId) {
    // All four parameters are strings on the Java side, so both ids are written out as text.
    callApp("SetUserInfo", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
            {std::to_string(serverId), serverName, nickname, std::to_string(userId)});
}

bool has_pexa_login() {
    return callApp("hasPexaLogin", "()Z").asBool();
}

bool has_bind_third_party() {
    return callApp("hasBind", "()Z").asBool();
}

void auto_login_pexa() {
    const auto* memory = LMemory::SharedInstance();
    // The argument is false only for an account that is bound to a third party other than this
    // platform. An unbound account and one bound to this platform both give true.
    const bool isBoundElsewhere = memory->hasBindThirdParty() && !memory->isPexaPlatform();
    callApp("loginGame", "(Z)V", {!isBoundElsewhere}, "autoLogin do not exist----------");
}

void show_login_third_party() {
    callApp("switchUser", "()V");
}

void login_game_after_has_login_pexa() {
    const auto info = activity::call(JavaClass::App, "getUserInfo", "()Ljava/lang/String;");
    // A missing method is only logged; the alert is kept for a user text that lacks one of its
    // parts.
    if (!info) return mlib::logError("getUserInfo do not exist----------");
    // The uid comes first: "42,abc" is sent as token "abc" and uid "42". Neither part may contain
    // a comma, as only the first two pieces are used.
    const auto uidAndToken = mlib::split_string(info->asString(), ",");
    if (uidAndToken.size() < 2)
        showLoginError();
    else
        send_pexa_login_msg(uidAndToken[1], uidAndToken[0]);
}

std::string platform_token() {
    // Reads the same "uid,token" text as the login above, but raises no alert: a missing method or
    // a missing part gives an empty token.
    const auto info = activity::call(JavaClass::App, "getUserInfo", "()Ljava/lang/String;");
    const auto uidAndToken = info ? mlib::split_string(info->asString(), ",") : std::vector<std::string>();
    return uidAndToken.size() < 2 ? "" : uidAndToken[1];
}

void send_pexa_login_msg(const std::string& token, const std::string& uid) {
    auto* request = LMessageCenter::SharedInstance()->pexaLogin(token, uid);
    request->onSuccess([](LHttpResponse& reply) {
        // The ban is looked at first, so a banned user sees its end and goes no further, whatever
        // else the reply holds.
        if (const JsonView banEnd = reply["forbidden_time"]; !banEnd.isNull()) return show_ban_page(banEnd.asUInt());
        // A request can succeed and still name no account, which counts as a failed login.
        if (!LMessageCenter::namesIssuedAccount(reply)) return showLoginError();
        if (!resume_waiting_login()) screens::restartAtBoot();
    });
    request->onError([](LHttpResponse& reply) {
        showLoginError();
        // The alert above has told the player already, so the reply is marked as dealt with.
        reply.isErrorHandled(true);
    });
    request->sendInBackground();
}

bool resume_waiting_login() {
    auto* memory = LMemory::SharedInstance();
    if (!memory->shouldWaitingForThirdPartyLogin()) return false;
    // Sent before the flag is cleared, so a listener that runs within the dispatch still reads
    // that the login is awaited.
    memory->dispatchEvent(events::THIRD_PARTY_LOGGED_IN);
    memory->shouldWaitingForThirdPartyLogin(false);
    return true;
}

// The account that the device has, if any, stays: the boot tries the platform's login again, and only a login that
// the server answers with a new account leads to the opening.
void showLoginError() {
    screens::showTopAlert(tr("登录验证失败, 请重试!"), screens::restartAtBoot);
}

bool is_need_check_obb() {
    return callApp("isNeedCheckOBB", "()Z").asBool();
}

void obb_check() {
    activity::call(JavaClass::App, "startOBBCheck", "()V");
}

std::string get_obb_status_text(int step, int state) {
    const std::string source = obbStatus(step, state);
    // An unknown pair skips the translation, so no empty key is looked up.
    return source.empty() ? "" : tr(source);
}

}  // namespace lutils
