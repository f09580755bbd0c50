/*
 * Loads the texts and tables that the updates brought, then logs the player in. prepareLogin()
 * starts it and either waits for the platform's login or goes straight to continueLogin(), which
 * picks between a new player, a renewed platform login and sendLogin(). After a good reply,
 * onLoggedIn() may reboot on another server, treat the player as new, or load the profile, after
 * which end() lets the scene leave. LMemory carries the account, password and flags from step to
 * step, so the order of the calls matters.
 */
#include "Classes/views/boot/IntroScene.h"

#include "Classes/android/JavaBridge.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LServerInfo.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/AllSpecs.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Session.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/account/Accounts.h"
#include "engine/files/Files.h"
#include "engine/layout/Document.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/MLogger.h"
#include "mlib/ccext/MAppManager.h"
#include "mlib/ccext/MFileUtils.h"

#include <cstdio>

/// A downloaded copy that does not parse is removed, so that the packaged file is read in its place and the next update
/// fetches the copy again.
bool IntroScene::loadLanguage() {
    const std::string& language = LMemory::SharedInstance()->language();
    // With the language "en" the files are "en/lang.json" and "en/lang.db.json"; without a
    // language they are looked up with no folder in front.
    const std::string folder = language.empty() ? "" : language + "/";
    auto* texts = mlib::MLocalizationManager::sharedInstance();
    const std::string downloads = engine::files::writablePath();
    for (const char* file : {"lang.json", "lang.db.json"}) {
        const std::string path = engine::files::fullPath(folder + file);
        // Moves on if the file was read, or if it lies outside the download folder: a packaged
        // file has nothing behind it to fall back on and must not be removed.
        if (texts->loadFile(path) || downloads.empty() || !path.starts_with(downloads)) continue;
        mlib::logError("the downloaded %s is damaged; reading the packaged one", path);
        std::remove(path.c_str());
        // The path is looked up anew after the removal; a remembered one could still lead to the
        // deleted copy.
        engine::files::purgeCache();
        texts->loadFile(engine::files::fullPath(folder + file));
    }
    // An update may have brought new layouts along with the new texts.
    engine::purgeLayoutDocuments();
    return true;
}

bool IntroScene::loadSpecs() {
    if (!specs::loadAllTables()) return false;
    LConfig::sharedInstance()->onAllConfigsLoaded();
    auto* store = mlib::MFileUtils::sharedFileUtils();
    // The signature joins those of the two database files in the current version's folder, so a
    // change in either one changes it.
    const std::string& folder = MAppManager::sharedManager()->specVersion();
    LMemory::SharedInstance()->specSignature(store->getFileSignature(folder + "/card_specs.db") +
                                             store->getFileSignature(folder + "/configs.db"));
    return true;
}

void IntroScene::prepareLogin() {
    // The updates have just written files, so remembered paths are dropped, and the texts that
    // start() loaded before the download are read again.
    engine::files::purgeCache();
    loadLanguage();
    if (!loadSpecs()) return fail({"load specs failed", "loadSpecs.error", "loadSpecs.retry", "load specs error!"});

    auto* memory = LMemory::SharedInstance();
    // The fuller state is loaded only if the basic state was read and names a server.
    if (memory->loadBasic() && memory->lastServerId() != 0) memory->load();
    LMessageCenter::SharedInstance()->api(memory->getCurAPI());
    // A device without an account needs the platform's login to find it, also when the platform is logged in already.
    memory->shouldWaitingForThirdPartyLogin(!lutils::has_pexa_login() || memory->accountId() == 0);
    if (memory->shouldWaitingForThirdPartyLogin())
        awaitPlatformLogin();
    else
        continueLogin();
}

void IntroScene::awaitPlatformLogin() {
    auto* memory = LMemory::SharedInstance();
    // formerAccount is copied before the login begins. Going from 0 to 57 asks
    // moveToStrongestRole() to look at the other servers; staying at 57 does not.
    const auto onPlatformLogin = [this, memory, formerAccount = memory->accountId()] {
        memory->removeEventListenerFor(this);
        memory->shouldCheckOldRoles(memory->accountId() != formerAccount);
        memory->saveBasic();
        continueLogin();
    };
    // The listener is in place before either login call, so that an answer given at once is not
    // missed.
    memory->addEventListener(events::THIRD_PARTY_LOGGED_IN, onPlatformLogin, this);
    if (lutils::has_pexa_login())
        lutils::login_game_after_has_login_pexa();
    else
        lutils::auto_login_pexa();
}

// The account is tested before the password, since without an account there is no login to renew.
void IntroScene::continueLogin() {
    setProgress({90, 95});
    auto* memory = LMemory::SharedInstance();
    if (memory->accountId() == 0)
        endAsNewbie();
    else if (memory->passwordHashed().empty())
        logInAgainThroughPlatform();
    else
        sendLogin();
}

/// The saved password is gone, as when the key that sealed it was lost. The platform's login leads to the same account,
/// and the server issues it a new password.
void IntroScene::logInAgainThroughPlatform() {
    auto* memory = LMemory::SharedInstance();
    memory->shouldWaitingForThirdPartyLogin(true);
    memory->addEventListener(
        events::THIRD_PARTY_LOGGED_IN,
        [this, memory] {
            memory->removeEventListenerFor(this);
            // If the platform's login brought no password either, the player gets the error
            // instead of another round of the same attempt.
            if (memory->passwordHashed().empty()) return lutils::showLoginError();
            memory->saveBasic();
            sendLogin();
        },
        this);
    lutils::login_game_after_has_login_pexa();
}

void IntroScene::sendLogin() {
    lblDetail->setText(mlib::tr("正在登录..."));
    auto* request = LMessageCenter::SharedInstance()->auth(LMemory::SharedInstance()->passwordHashed(), "", false);
    // Both handlers hold a Ref, which keeps the scene alive until the reply has been dealt with.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) { self->onLoggedIn(reply.json()); });
    request->onAnyFailure([self = Ref(this)] {
        self->fail({"login failed", "auth.error", "auth.retry", "login failed!"});
    });
    request->sendInBackground();
}

void IntroScene::onLoggedIn(JsonView reply) {
    if (account::reportBan(reply)) return;
    mlib::logInfo("login success");
    // This comes before the test of userId(), so that a player whose role is on another server is
    // moved there and not sent to the opening.
    if (moveToStrongestRole()) return;
    if (LMemory::SharedInstance()->userId() != 0)
        onLoginDone();
    else
        endAsNewbie();
}

/// An account that is new to this device boots again, once, on the server where it has got furthest.
bool IntroScene::moveToStrongestRole() {
    auto* memory = LMemory::SharedInstance();
    // Zero stands for no move, and is also used when the check was not asked for. On server 3, a
    // strongest role on 7 reboots there, while one on 3 goes on with this login.
    const unsigned strongest = memory->shouldCheckOldRoles() ? memory->getServerIdByMaxLvl() : 0;
    const LServerInfo* current = memory->getCurServer();
    if (strongest == 0 || !current || current->serverId() == strongest) return false;
    // Cleared before the reboot, so that the next boot does not move the player again on the
    // strength of the same login.
    memory->shouldCheckOldRoles(false);
    account::rebootOnServer(strongest);
    return true;
}

void IntroScene::onLoginDone() {
    setProgress({95, 100});
    auto* request = LMessageCenter::SharedInstance()->loadAllInfos();
    request->onSuccess([self = Ref(this)] {
        lutils::set_campaign_info();
        self->end();
    });
    request->onAnyFailure([self = Ref(this)](LHttpResponse& reply) {
        // The alert is already up at this point, so the reply is then marked as handled.
        self->fail({"load profile failed", "loadAllInfos.error", "loadAllInfos.retry"});
        reply.isErrorHandled(true);
    });
    request->sendInBackground();
}
