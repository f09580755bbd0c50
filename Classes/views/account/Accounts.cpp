/*
 * Holds the endings that login flows share: a ban notice, an alert for a lost connection, and a
 * restart through IntroScene on a chosen server.
 */
#include "Classes/views/account/Accounts.h"

#include "Classes/memory/LMemory.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/utils/Session.h"
#include "Classes/views/boot/IntroScene.h"
#include "Classes/views/common/LAlertView.h"
#include "mlib/c++/MLocalizationManager.h"

namespace account {

bool reportBan(JsonView reply) {
    const JsonView bannedUntil = reply["forbidden_time"];
    if (bannedUntil) lutils::show_ban_page(bannedUntil.asUInt());
    return !bannedUntil.isNull();
}

void reportLostConnection(LHttpResponse& reply) {
    if (reply.returnCode() != RC_NETWORK_ERROR) return;
    LAlertView::ShowAlertWithText(mlib::tr("网络错误，请重试！"));
    // Marks the reply as dealt with, so the general handling does not answer the same failure
    // again.
    reply.isErrorHandled(true);
}

void rebootOnServer(unsigned serverId) {
    LMemory::SharedInstance()->lastServerId(serverId);
    // Saved before the scene changes, so the choice is stored by the time the boot begins.
    LMemory::SharedInstance()->saveBasic();
    engine::director().replaceScene(IntroScene::scene());
}

}  // namespace account
