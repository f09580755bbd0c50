// What the Java side calls in the game, always on the rendering thread.

#include "Classes/android/JavaBridge.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/CardRules.h"
#include "Classes/module/LUser.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Publisher.h"
#include "Classes/utils/ScreenHooks.h"
#include "engine/activity/Activity.h"
#include "engine/base/NotificationCenter.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/MLogger.h"
#include "mlib/ccext/MUtils.h"

namespace {

using engine::activity::Arguments;
using engine::activity::Native;

LMemory* memory() {
    return LMemory::SharedInstance();
}

/// A device that has its account keeps it; but a boot that waits for this login must not wait for ever.
void onLoginFailed() {
    if (memory()->accountId() == 0)
        lutils::showLoginError();
    else if (memory()->shouldWaitingForThirdPartyLogin())
        screens::showTopAlert(mlib::tr("登录验证失败, 请重试!"), screens::restartAtBoot);
}

void onLoggedIn(const std::string& uid, const std::string& token, bool dropsBindings) {
    mlib::logInfo("Login OK");
    if (!lutils::should_use_pexa() && memory()->accountId() != 0) {
        if (memory()->shouldWaitingForThirdPartyLogin()) mlib::logInfo("continue login after pexa login");
        lutils::resume_waiting_login();
        return;
    }
    if (dropsBindings) {
        memory()->hasBindThirdParty(false);
        memory()->isPexaPlatform(false);
    }
    memory()->saveBasic();
    lutils::send_pexa_login_msg(token, uid);
}

/// The store tells the server, so the client only has to reload what the player owns.
void onPaid() {
    const LUser* player = memory()->hostProfile();
    if (!player) return;  // The next login brings the purchase.
    auto* request = LMessageCenter::SharedInstance()->loadProfile(player->userId());
    request->onSuccess([] {
        screens::showTopAlert(mlib::tr("购买礼包成功！"), nullptr);
        memory()->dispatchEvent(LMemory::EVENT_IAP_COMPLETED);
    });
    request->send();
}

const Native screenChanged("funcOnScreenChanged", [](const Arguments&) { mlib::initialize_resolution(); });

const Native isNewLanguage("funcIsNewLanguage", [](const Arguments&) { return false; });

const Native permissionsResult("funcCheckPermissionsResult", [](const Arguments& in) {
    if (in[0].asBool()) memory()->dispatchEvent(LMemory::EVENT_CHECK_PERMISSIONS_RESULT);
});

const Native loginResult("funcLoginResult", [](const Arguments& in) {
    if (in[0].asBool())
        onLoggedIn(in[1].asString(), in[2].asString(), in[3].asBool() && !in[4].asString().empty());
    else
        onLoginFailed();
});

const Native payResult("funcPayResult", [](const Arguments& in) {
    if (in[0].asBool())
        onPaid();
    else
        screens::showTopAlert(mlib::tr("购买礼包失败，请重试！"), nullptr);
});

const Native obbStatus("update_status", [](const Arguments& in) {
    memory()->dispatchEvent(mlib::MEvent(LMemory::EVENT_OBB_UPDATE_STATUS).with(in[0].asInt(), in[1].asInt()));
});

const Native obbProgress("update_progress", [](const Arguments& in) {
    const auto percentage = saturated<unsigned>(in[0].asDouble() * 100);
    memory()->dispatchEvent(mlib::MEvent(LMemory::EVENT_OBB_UPDATE_PROGRESS).with(percentage));
});

const Native obbReady("start_game", [](const Arguments&) { screens::restartAtBoot(); });

// Textures and glyphs need no reloading here: they hold nothing of OpenGL, and the renderer uploads what it lacks.
const Native resumed("onResumeInit",
                     [](const Arguments&) { engine::NotificationCenter::instance().post("event_come_to_foreground"); });

}  // namespace
