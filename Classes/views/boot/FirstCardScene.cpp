/*
 * Lets a new player pick a first card and then takes them into the game through a chain of
 * requests. Play creates a guest account if there is none, sends the new user with the chosen
 * card, logs in, loads the profile and enters the game; each request starts in the success handler
 * of the one before. Account id and password hash pass between the steps through LMemory, not as
 * arguments. The progress bar marks the stages, and a busy layer covers the controls meanwhile.
 */
#include "Classes/views/boot/FirstCardScene.h"

#include "Classes/android/JavaBridge.h"
#include "Classes/android/ReyunTracker.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LServerInfo.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Publisher.h"
#include "Classes/utils/Session.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/account/Accounts.h"
#include "Classes/views/account/Forms.h"
#include "Classes/views/account/LLoginView.h"
#include "Classes/views/boot/IntroScene.h"
#include "Classes/views/boot/LFirstCardDisplay.h"
#include "Classes/views/boot/LServersView.h"
#include "Classes/views/common/LAlertView.h"
#include "engine/controls/Button.h"
#include "engine/render/ProgressTimer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/MLogger.h"
#include "mlib/ccext/MAnalysisManager.h"

namespace {

const LayoutLoader<FirstCardScene> FirstCardSceneLoader;

// Percentages shown when a stage begins or is reached. They are fixed marks, not measured
// progress.
enum Progress { STARTED = 0, CREATING_ROLE = 40, LOGGING_IN = 60, PROFILE_LOADED = 80, BATTLE_READY = 100 };

void logEvent(const char* name) {
    MAnalysisManager::sharedInstance()->logEvent(name);
}

// Shows the alert, and once it is answered logs the retry and restarts from the intro scene. The
// callback keeps only the pointer to the event name, so pass a string literal or something else
// that outlives the alert.
void offerReboot(const char* text, const char* retryEvent) {
    LAlertView::ShowAlertWithText(mlib::tr(text), [retryEvent](const std::string&) {
        logEvent(retryEvent);
        engine::director().replaceScene(IntroScene::scene());
    });
}

}  // namespace

engine::Scene* FirstCardScene::scene() {
    return engine::Scene::create(createWithCCB(engine::winSize()));
}

// The login layer is hidden only when the third-party login is in use and an account is already
// bound to it.
bool FirstCardScene::isShowLogin() {
    return !lutils::should_use_pexa() || !lutils::has_bind_third_party();
}

void FirstCardScene::bind(engine::Bindings& layout) {
    layout.member("cardDisplay", cardDisplay);
    layout.member("lblServer", lblServer);
    layout.member("layerLogin", layerLogin);
    layout.member("lblLogin", lblLogin);
    layout.member("layerProgress", layerProgress);
    layout.member("progress", progress);
    layout.member("btnDisableAll", btnDisableAll);
    layout.tap("onPlayTapped", this, &FirstCardScene::onPlayTapped);
    layout.tap("onChooseServerTapped", this, &FirstCardScene::onChooseServerTapped);
    layout.tap("onLoginTapped", this, &FirstCardScene::onLoginTapped);
}

void FirstCardScene::onLoaded() {
    progress->setImage("pb_yellow.png");
    setProgress(STARTED);
    setBusy(false);
    layerLogin->setVisible(isShowLogin());
}

// Sets the role id to 0 each time the scene is entered. The listeners capture a plain this and are
// registered under it as owner, so onExit can remove them together.
void FirstCardScene::onEnter() {
    LScene::onEnter();
    auto* memory = LMemory::SharedInstance();
    memory->role_id(0);
    const auto onBattleReady = [this] { setProgress(BATTLE_READY); };
    // Binding an account while the scene is open hides the login layer, which onLoaded decided on
    // only once.
    const auto onAccountBound = [this] { layerLogin->setVisible(false); };
    memory->addEventListener(events::CAMPAIGN_SCENE_LOADED, onBattleReady, this);
    memory->addEventListener(events::BIND_THIRD, onAccountBound, this);
}

void FirstCardScene::onEnterTransitionFinished() {
    LScene::onEnterTransitionFinished();
    logEvent("FirstCardScene.entered");
    reloadData();
}

// Without this removal, LMemory could call the listeners after the scene is gone.
void FirstCardScene::onExit() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    LScene::onExit();
}

void FirstCardScene::reloadData() {
    // Without a current server the label keeps the text it has.
    if (const LServerInfo* server = LMemory::SharedInstance()->getCurServer()) lblServer->setText(server->serverName());
}

void FirstCardScene::setProgress(float percent) {
    progress->setPercentage(percent);
}

void FirstCardScene::setBusy(bool isBusy) {
    layerProgress->setVisible(isBusy);
    btnDisableAll->setVisible(isBusy);
}

// An account id of 0 means that there is no account yet, so a guest is created first. With an
// existing account that step is skipped.
void FirstCardScene::onPlayTapped() {
    logEvent("FirstCardScene.play");
    ReyunTracker::sharedInstance()->setEvent("chushixuanka");
    setBusy(true);
    setProgress(STARTED);
    if (LMemory::SharedInstance()->accountId() == 0)
        createGuest();
    else
        sendNewUserInfo();
}

// The handlers hold a Ref to the scene, which keeps it alive until the reply arrives. A failure
// lifts the busy state, so the player can tap play again.
void FirstCardScene::createGuest() {
    auto* request = LMessageCenter::SharedInstance()->playAsGuest();
    request->onSuccess([self = Ref(this)] { self->sendNewUserInfo(); });
    request->onAnyFailure([self = Ref(this)](LHttpResponse& reply) {
        logEvent("playAsGuest.error");
        self->setBusy(false);
        account::reportLostConnection(reply);
    });
    request->sendInBackground();
}

// Reads the account from LMemory at this point, so on the guest path it must run after playAsGuest
// has succeeded. The card is the one on display when the request is built.
void FirstCardScene::sendNewUserInfo() {
    setProgress(CREATING_ROLE);
    auto* memory = LMemory::SharedInstance();
    auto* request = LMessageCenter::SharedInstance()->sendNewUserMessage(memory->accountId(), memory->passwordHashed(),
                                                                         cardDisplay->getCurCardId());
    request->onSuccess([self = Ref(this)] { self->login(); });
    request->onAnyFailure([self = Ref(this)](LHttpResponse& reply) {
        logEvent("newUserMessage.error");
        self->btnDisableAll->setVisible(false);
        account::reportLostConnection(reply);
    });
    request->sendInBackground();
}

// Signs in with the stored password hash once the new user has been accepted.
void FirstCardScene::login() {
    setProgress(LOGGING_IN);
    auto* request = LMessageCenter::SharedInstance()->auth(LMemory::SharedInstance()->passwordHashed(), "", false);
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        // A successful reply can still carry a ban. reportBan then returns true and the chain
        // stops before the profile is loaded.
        if (!account::reportBan(reply.json())) self->loadProfile();
    });
    // From here on a failure offers a restart from the intro scene instead of another tap on play.
    request->onAnyFailure([] {
        logEvent("auth.error");
        mlib::logError("login failed!");
        offerReboot("login failed", "auth.retry");
    });
    request->sendInBackground();
}

// The last request of the chain. The campaign data is set before the game is entered, and the bar
// goes from 80 to 100 only when the campaign scene reports that it has loaded.
void FirstCardScene::loadProfile() {
    auto* request = LMessageCenter::SharedInstance()->loadAllInfos();
    request->onSuccess([self = Ref(this)] {
        self->setProgress(PROFILE_LOADED);
        lutils::set_campaign_info();
        lutils::enter_game();
    });
    request->onAnyFailure([](LHttpResponse& reply) {
        logEvent("loadAllInfos.error");
        offerReboot("load profile failed", "loadAllInfos.retry");
        // Marks the failure as dealt with, since the alert above already tells the player.
        reply.isErrorHandled(true);
    });
    request->sendInBackground();
}

void FirstCardScene::onChooseServerTapped() {
    logEvent("FirstCardScene.chooseServer");
    account::openForm<LServersView>();
}

// Chooses between the third-party login and the game's own form by the same switch that
// isShowLogin reads.
void FirstCardScene::onLoginTapped() {
    if (lutils::should_use_pexa())
        lutils::show_login_third_party();
    else
        onLoginError();
}

// Opens the game's own login form. Despite the name, it is also the normal route when the
// third-party login is not in use.
void FirstCardScene::onLoginError() {
    auto* form = LLoginView::createWithCCB(engine::winSize());
    form->updateUIWithThirdConnect();
    mlib::MScreenManager::popup(form);
}
