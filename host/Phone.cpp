/*
 * Answers the calls that the game makes on its Java classes by registering a closure for a method
 * name and signature. The constructor registers them group by group, and the closures hold `this`,
 * so they must be withdrawn before the object goes. Results travel back through postNative, either
 * within the call or from a task that waits in tasks_ until update has counted down its delay.
 * Conditions are read when a call arrives, so changing one affects the next call. Purchases and
 * shares go through the local server first, under the player id that SetUserInfo left.
 */
#include "host/Phone.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/activity/Activity.h"
#include "engine/base/Log.h"
#include "host/Desktop.h"
#include "host/LocalServer.h"
#include "host/PhoneDialog.h"
#include "host/PlatformAccount.h"
#include "host/WebPanel.h"

namespace host {

using namespace engine;
using activity::Arguments;
using activity::JavaClass;
using activity::postNative;

namespace {

// JNI descriptors: the parameter types stand in the parentheses and the result type follows, so
// "(ILjava/lang/String;)V" takes an int and a string and returns nothing.
constexpr const char* NOTHING_TO_VOID = "()V";
constexpr const char* TEXT_TO_VOID = "(Ljava/lang/String;)V";
constexpr const char* NOTHING_TO_TEXT = "()Ljava/lang/String;";

void onCall(const char* name, const char* signature, activity::Procedure body) {
    activity::defineVoid(JavaClass::App, name, signature, std::move(body));
}

// The answer is worked out anew at each call, not at registration, so a query sees the present
// state of the login and the conditions.
void onQuery(const char* name, const char* signature, std::function<activity::Value()> answer) {
    activity::define(JavaClass::App, name, signature, [answer](const Arguments&) { return answer(); });
}

// Skips word by word to the label and takes the number after it, which the kernel gives in kB:
// 2048 becomes 2097152 bytes. Without the file or the label the reads fail and the result is 0.
int64_t freeMemory() {
    std::ifstream figures("/proc/meminfo");
    int64_t kilobytes = 0;
    for (std::string word; figures >> word && word != "MemAvailable:";) continue;
    figures >> kilobytes;
    return kilobytes * 1024;
}

/// "ru-ru" for the locale "ru_RU.UTF-8".
std::string systemLanguage() {
    const char* locale = std::getenv("LANG");
    std::string language = std::string(locale ? locale : "").substr(0, 5);
    // The length is tested first because language[2] needs three characters. An unset LANG, "C"
    // and "C.UTF-8" all end here, the last because its third character is 'U'.
    if (language.size() < 5 || language[2] != '_') return "en-us";
    for (char& letter : language) letter = letter == '_' ? '-' : static_cast<char>(std::tolower(letter));
    return language;
}

}  // namespace

Phone::Phone(Desktop& desktop, const LocalServer* server)
    : desktop_(desktop), server_(server), webPanel_(makeRef<WebPanel>()) {
    activity::defineEngineMethods();
    defineDevice();
    defineAccountService();
    defineStore();
    defineReminders();
    defineExpansionFile();
    defineViews();
    defineDialogs();
}

// The registered closures would otherwise point to a destroyed phone.
Phone::~Phone() {
    activity::undefineAll();
}

// An answered dialogue stays in dialog_ until another replaces it, so being open has to be asked
// of the dialogue itself.
PhoneDialog* Phone::dialog() const {
    return dialog_ && dialog_->isOpen() ? dialog_.get() : nullptr;
}

WebPanel* Phone::webPanel() const {
    return webPanel_;
}

void Phone::update(float seconds) {
    webPanel_->poll();
    for (Task& task : tasks_) task.delay -= seconds;
    // Tasks still waiting move to the front and due ones to the back, both in the order they were
    // queued. Tasks that fall due in the same update therefore run in queue order, not by delay.
    const auto firstDue =
        std::stable_partition(tasks_.begin(), tasks_.end(), [](auto& task) { return task.delay > 0; });
    // Due tasks are copied out and erased before any runs, because a task that queued or cancelled
    // others would change the vector during the walk.
    const std::vector<Task> due(firstDue, tasks_.end());
    tasks_.erase(firstDue, tasks_.end());
    for (const Task& task : due) task.run();
}

void Phone::defineDevice() {
    onCall("checkPermissions", NOTHING_TO_VOID,
           [this](auto&) { postNative("funcCheckPermissionsResult", {conditions.grantsPermissions}); });
    // The wish is only noted here; whoever reads wish() has to act on it.
    onCall("restartActivity", NOTHING_TO_VOID, [this](auto&) { wish_ = Wish::Restart; });
    // The argument allows the lock screen, so it is negated: true lets the screen go dark, false
    // keeps it on.
    onCall("setLockScreen", "(Z)V", [this](auto& in) { desktop_.keepScreenOn(!in[0].asBool()); });
    onCall("setClipboardTxt", TEXT_TO_VOID, [this](auto& in) { desktop_.setClipboard(in[0].asString()); });
    onCall("openUrl", TEXT_TO_VOID, [this](auto& in) { openUrl(in[0].asString()); });
    onCall("AdjustTrackEvent", TEXT_TO_VOID, [](auto& in) { log::info("tracked %s", in[0].asString().c_str()); });
    onQuery("getFreeMemory", "()J", freeMemory);
    onQuery("getSystemLanguage", NOTHING_TO_TEXT, systemLanguage);
    // No listed file is built into this host, so none must seem to be present.
    onQuery("getPrivateFileMd5", NOTHING_TO_TEXT, [] { return ""; });

    activity::defineVoid(JavaClass::Social, "share", "(Ljava/util/HashMap;)V", [this](auto& in) {
        log::info("shared %s", in.values.empty() ? "nothing" : in[0].describe().c_str());
        // The condition comes first, so a share that is set to fail never reaches the server.
        postNative("funcShareResult", {conditions.sharingSucceeds && reportShare(), ""});
    });
}

void Phone::openUrl(const std::string& url) {
    if (isWebAddress(url)) {
        log::info("opening the web page %s", url.c_str());
        desktop_.openBrowser(url);
    } else
        log::warning("not opening \"%s\": it is no http or https address", url.c_str());
}

void Phone::defineAccountService() {
    onQuery("hasPexaLogin", "()Z", [this] { return isLoggedIn_; });
    onQuery("hasBind", "()Z", [] { return false; });
    // This does not depend on isLoggedIn_: a device without an account gets one made and stored by
    // this query.
    onQuery("getUserInfo", NOTHING_TO_TEXT, [] {
        const auto account = PlatformAccount::ofDevice();
        return account.uid + "," + account.token;
    });
    onCall("loginGame", "(Z)V", [this](auto&) { logIn(); });
    // The device has one account, so the choice of user always falls on it.
    onCall("switchUser", NOTHING_TO_VOID, [this](auto&) { logIn(); });
    // Only the fourth argument is used. Text that does not begin with a number gives 0, which is
    // also the id before the first call.
    onCall("SetUserInfo", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
           [this](auto& in) { playerId_ = std::strtoul(in[3].asString().c_str(), nullptr, 10); });
    onCall("openCustomerService", NOTHING_TO_VOID, [this](auto&) {
        // The listener does nothing but must not be null, since a dialogue without an answer
        // counts as closed.
        dialog_ = PhoneDialog::question("Служба поддержки здесь недоступна", [](bool, const std::string&) {});
    });
}

// A failed login also ends an earlier one, and posts an empty uid and token without touching the
// stored account.
void Phone::logIn() {
    isLoggedIn_ = conditions.loginSucceeds;
    const auto account = isLoggedIn_ ? PlatformAccount::ofDevice() : PlatformAccount();
    postNative("funcLoginResult", {isLoggedIn_, account.uid, account.token, false, ""});
}

void Phone::defineStore() {
    // Of the four arguments only the first, the product id, is used.
    onCall("GoogleBillPay", "(Ljava/lang/String;Ljava/lang/String;DI)V", [this](auto& in) {
        postNative("funcPayResult", {conditions.paymentSucceeds && creditPurchase(in[0].asString())});
    });
}

// Returns true only after the server has accepted the call. No server and a ServerError both
// become false, which the game hears as a failed payment.
bool Phone::creditPurchase(const std::string& productId) {
    if (!server_) return false;
    Json::Value purchase;
    purchase["user_id"] = playerId_;
    purchase["product_id"] = productId;
    try {
        server_->control("purchase", purchase);
        return true;
    } catch (const ServerError& error) {
        log::warning("%s", error.what());
        return false;
    }
}

/// The share's service tells the game's server of a share, as the store's does of a purchase: the game itself only
/// hears that it went well.
bool Phone::reportShare() {
    // As with a purchase, no server means failure, and playerId_ must have been set by then.
    if (!server_) return false;
    Json::Value share;
    share["user_id"] = playerId_;
    try {
        server_->control("share", share);
        return true;
    } catch (const ServerError& error) {
        log::warning("%s", error.what());
        return false;
    }
}

void Phone::defineReminders() {
    onCall("pushLocalNotification", "(ILjava/lang/String;)V", [this](auto& in) {
        // The delay is in seconds of update time: 90 fires in the first update that brings the
        // total to 90, and 0 in the next one. The text is copied because the arguments belong to
        // the call.
        tasks_.push_back({.delay = static_cast<float>(in[0].asLong()),
                          .run =
                              [this, text = in[1].asString()] {
                                  log::info("notification: %s", text.c_str());
                                  desktop_.notify(text);
                              },
                          .isReminder = true});
    });
    // Only reminders go; the queued steps of an expansion check stay and still run.
    onCall("cancelAllNotifications", NOTHING_TO_VOID,
           [this](auto&) { std::erase_if(tasks_, [](const Task& task) { return task.isReminder; }); });
}

void Phone::defineExpansionFile() {
    onQuery("isNeedCheckOBB", "()Z", [this] { return conditions.needsExpansionCheck; });
    // The resources are always in place here, so the check is a verification that succeeds.
    onCall("startOBBCheck", NOTHING_TO_VOID, [this](auto&) {
        constexpr int VERIFICATION = 2;
        constexpr int RUNNING = 1;
        constexpr int DONE = 2;
        postNative("update_status", {VERIFICATION, RUNNING});
        // The two steps at 1.0 rely on update keeping queue order, so full progress is posted
        // before DONE. Even a single update of 2 seconds runs all four in this order.
        tasks_.push_back({0.5f, [] { postNative("update_progress", {0.5}); }});
        tasks_.push_back({1.0f, [] { postNative("update_progress", {1.0}); }});
        tasks_.push_back({1.0f, [] { postNative("update_status", {VERIFICATION, DONE}); }});
        tasks_.push_back({1.5f, [] { postNative("start_game"); }});
    });
}

void Phone::defineViews() {
    onCall("openWebView", TEXT_TO_VOID, [this](auto& in) {
        log::info("showing the web page %s", in[0].asString().c_str());
        webPanel_->open(in[0].asString());
    });
    onCall("removeWebView", NOTHING_TO_VOID, [this](auto&) { webPanel_->close(); });
    onCall("setPos", "(II)V", [this](auto& in) { webPanel_->setTopLeft({in[0].asInt(), in[1].asInt()}); });
    onCall("setWebViewSize", "(II)V", [this](auto& in) { webPanel_->setPixelSize({in[0].asInt(), in[1].asInt()}); });
    // There is no video decoder: every video ends as soon as it starts.
    onCall("playVideo", "(Ljava/lang/String;I)V", [](auto& in) { postNative(activity::NATIVE_RUN, {in[1]}); });
}

void Phone::defineDialogs() {
    activity::defineVoid(JavaClass::Social, "clickBack", NOTHING_TO_VOID, [this](auto&) {
        // Only a confirmation changes wish_; cancelling leaves it as it was.
        dialog_ = PhoneDialog::question("Выйти из игры?", [this](bool confirmed, const std::string&) {
            if (confirmed) wish_ = Wish::Quit;
        });
    });
    activity::defineVoid(JavaClass::Helper, TextEntry::METHOD, TextEntry::SIGNATURE, [this](const Arguments& in) {
        // The fifth argument, in[4], is not used; the length limit is the sixth.
        const TextEntry entry{.title = in[0].asString(),
                              .text = in[1].asString(),
                              .mode = static_cast<TextEntry::Mode>(in[2].asInt()),
                              .flag = static_cast<TextEntry::Flag>(in[3].asInt()),
                              .maxLength = in[5].asInt()};
        // An entry that is still open goes without an answer, which the new one's listener would take for its own.
        dialog_ = nullptr;
        // The game gets a result for a cancelled entry too, with the text typed so far.
        dialog_ = PhoneDialog::textEntry(entry, [](bool confirmed, const std::string& text) {
            postNative(TextEntry::NATIVE_RESULT, {confirmed, text});
        });
    });
}

}  // namespace host
