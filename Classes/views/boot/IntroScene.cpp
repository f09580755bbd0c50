/*
 * Draws the boot's progress and decides when the scene is left. The boot steps set stage_ and, for
 * plain downloads, curRequest; refreshProg(), run by a timer ten times a second, turns them into
 * the two bars. end() and endAsNewbie() do not leave by themselves: they set a last stage, and the
 * scene goes once refreshProg() reads 100 percent. A failed step comes through fail(), whose alert
 * calls start() again, so the steps must bear being run more than once.
 */
#include "Classes/views/boot/IntroScene.h"

#include "Classes/memory/LMemory.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Session.h"
#include "Classes/views/battle/LFirstBattleScene.h"
#include "Classes/views/boot/BootRules.h"
#include "Classes/views/boot/LGameBeginningAnimationView.h"
#include "Classes/views/common/LAlertView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/ProgressTimer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "mlib/c++/MHttpRequest.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/MLogger.h"
#include "mlib/ccext/MAnalysisManager.h"
#include "mlib/ccext/MFileUtils.h"
#include "mlib/ccext/MMediaPlayer.h"

using namespace engine::actions;

namespace {

const LayoutLoader<IntroScene> IntroSceneLoader;

constexpr const char* LOADING_ANIMATION = "eff_loading_prog";
constexpr int LOADING_FRAMES_PER_SECOND = 12;
constexpr float PROGRESS_INTERVAL = 0.1f;
constexpr float TIP_INTERVAL = 10;
constexpr float LEAVING_DELAY = 0.2f;

engine::Sprite* createLoadingAnimation() {
    auto* loop = repeatForever(lutils::animate_sheet(LOADING_ANIMATION, LOADING_FRAMES_PER_SECOND));
    auto* sprite = lutils::get_sprite_for_animation(LOADING_ANIMATION, 2, 0);
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->runAction(loop);
    return sprite;
}

// Reached through endAsNewbie(), that is by a device without an account or an account without a
// user on the server.
void beginOpening() {
    if (LMemory::SharedInstance()->shouldSkipNewbie())
        engine::director().replaceScene(LGameBeginningAnimationView::scene());
    else
        engine::director().replaceScene(LFirstBattleScene::scene());
}

}  // namespace

engine::Scene* IntroScene::scene() {
    return engine::Scene::create(createWithCCB(engine::winSize()));
}

void IntroScene::bind(engine::Bindings& layout) {
    layout.member("spriteBG", spriteBG);
    layout.member("lblProg", lblProg);
    layout.member("prog", prog);
    layout.member("progressNode", progressNode);
    layout.member("lblTips", lblTips);
    layout.member("progDetail", progDetail);
    layout.member("lblDetail", lblDetail);
    layout.member("lblDetailNum", lblDetailNum);
    layout.tap("onDisableTapped", [] { mlib::MMediaPlayer::SharedInstance()->stopVideo(); });
}

void IntroScene::onLoaded() {
    auto* animation = createLoadingAnimation();
    animation->setPosition(progressNode->contentCenter());
    progressNode->setScale(1);
    progressNode->addChild(animation);

    for (engine::ProgressTimer* bar : {prog, progDetail}) bar->setImage("pb_intro_loading.png");
    for (engine::Label* label : {lblDetail, lblTips, lblDetailNum}) label->setText("");
    lblDetailNum->setVisible(false);
    prog->setPercentage(0);
    lblProg->setText("0%");

    // A video that ends while the boot is still working changes nothing, because isFinished is set
    // only when the bar is full.
    const auto onVideoEnded = [this] {
        if (isFinished) replaceGameBegin();
    };
    mlib::MMediaPlayer::SharedInstance()->addEventListener(mlib::MMediaPlayer::EVENT_ENDED, onVideoEnded, this);
}

void IntroScene::onEnterTransitionFinished() {
    LScene::onEnterTransitionFinished();
    mlib::logInfo("onenter finished ...");
    schedule(&IntroScene::tipRefresh, TIP_INTERVAL);
    schedule(&IntroScene::refreshProg, PROGRESS_INTERVAL);
    start();
}

// The callbacks hold a bare pointer to the scene, so they have to come off these shared objects
// before it goes.
void IntroScene::onExit() {
    unscheduleAll();
    LMemory::SharedInstance()->removeEventListenerFor(this);
    mlib::MFileUtils::sharedFileUtils()->removeEventListenerFor(this);
    mlib::MMediaPlayer::SharedInstance()->removeEventListenerFor(this);
    LScene::onExit();
}

void IntroScene::beginDetail(const std::string& text) {
    progDetail->setPercentage(0);
    lblDetail->setText(text);
}

void IntroScene::refreshProg() {
    // The rounded value also decides the end: 99.4 shows 99% and goes on, 99.5 shows 100% and
    // leaves.
    const long percent = std::lround(prog->percentage());
    lblProg->setText(std::to_string(percent) + "%");
    if (percent == 100) {
        mlib::logInfo("scheduling refresh prog, to end ...");
        // This stops the present timer as well; another tick would read 100 again and queue a
        // second departure.
        unscheduleAll();
        isFinished = true;
        replaceGameBegin();
        return;
    }
    const auto* updates = mlib::MFileUtils::sharedFileUtils();
    // A plain download has a single progress value, which feeds both bars. The update service
    // gives one for the whole run and one for the detail.
    const float overall = curRequest ? curRequest->prog() : updates->getUpdateProgress(false);
    const float detail = curRequest ? curRequest->prog() : updates->getUpdateProgress(true);
    progDetail->setPercentage(boot::nextDetailPercent(progDetail->percentage(), detail));
    prog->setPercentage(boot::nextOverallPercent(prog->percentage(), stage_.begin, stage_.end, overall));
}

void IntroScene::refreshDownLoadNum() {
    // Nothing is written until the size is known and a first file has been reported.
    if (updateCapacity < 1 || fileCountText.empty()) return;
    // Rounded up: with "3/12", 4.2 MB fetched and 40 MB in all, the label reads "3/12 (5/40MB)".
    const int downloaded = static_cast<int>(std::ceil(mlib::MFileUtils::sharedFileUtils()->getUpdatedCapacity()));
    lblDetailNum->setText(engine::format("%s (%d/%dMB)", fileCountText.c_str(), downloaded, updateCapacity));
}

/// The tips come with the tables; until then the game introduces itself.
void IntroScene::tipRefresh() {
    const auto& tips = LMemory::g_tips;
    // An empty table is caught before the draw, and an empty entry falls back to the same default
    // line as an empty table.
    const std::string tip = tips.empty() ? "" : tips[engine::random::below(static_cast<unsigned>(tips.size()))];
    lblTips->setText(mlib::tr(tip.empty() ? "The Lantern is out. Bring back its sparks!" : tip));
}

void IntroScene::fail(const Failure& failure) {
    if (failure.errorEvent) MAnalysisManager::sharedInstance()->logEvent(failure.errorEvent);
    if (failure.logText) mlib::logError(failure.logText);
    // The alert is answered long after this call, so it keeps the scene alive through the Ref and
    // copies just the retry event's pointer. The Failure itself is often a temporary that is gone
    // by then.
    LAlertView::ShowAlertWithText(mlib::tr(failure.alert),
                                  [self = Ref(this), retryEvent = failure.retryEvent](const std::string&) {
                                      if (retryEvent) MAnalysisManager::sharedInstance()->logEvent(retryEvent);
                                      self->start();
                                  });
}

// Unlike in fail(), the text is shown as it comes, without a lookup in the dictionary, and no
// event is logged.
void IntroScene::stopWithAlert(const std::string& text) {
    LAlertView::ShowAlertWithText(text, [self = Ref(this)](const std::string&) { self->start(); });
}

void IntroScene::end() {
    setProgress({100, 101});
}

void IntroScene::endAsNewbie() {
    setProgress({100, 100});
    isNewbie = true;
}

// isNewbie is read when the delayed call runs, not when it is queued.
void IntroScene::replaceGameBegin() {
    runAction(sequence(delay(LEAVING_DELAY), call([this] { isNewbie ? beginOpening() : lutils::enter_game(); })));
}
