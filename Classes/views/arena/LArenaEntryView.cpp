/*
 * The hall checks each door's opening condition, both to draw its lock and again when it is
 * tapped. A tap that passes loads the ladder's or the brave arena's data where needed, and the tab
 * is switched once the request succeeds; the peak arena opens directly. Each time the tab is
 * shown, onTabShown() runs at most one of the guide's steps, the peak arena's first opening or the
 * return of its team. The peak arena requests report back through an LMemory event, which reloads
 * that tab if it has been opened from here.
 */
#include "Classes/views/arena/LArenaEntryView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LDialogView.h"
#include "engine/actions/Actions.h"
#include "mlib/ccext/MFrameAnimation.h"

const LayoutLoader<LArenaEntryView> LArenaEntryViewLoader;

namespace {

constexpr int BLOCKER_PRIORITY = -150;
// This one number serves both as the conversation to show and as the guide step to go to, hence
// the cast to guide::Step.
constexpr unsigned PEAK_ARENA_UNLOCKED = 160;
constexpr float UNLOCK_DELAY = 0.5f;
constexpr float UNLOCK_FRAMES_PER_SECOND = 12;
constexpr float BRAVE_HIGHLIGHT_SCALE = 2.0f;
constexpr float PEAK_HIGHLIGHT_SCALE = 0.9f;
constexpr Point PEAK_HIGHLIGHT_OFFSET{0, -50};

// Running actions are stopped first, so lighting a lit dot again does not stack a second animation
// on it.
void showDot(engine::Sprite* dot, bool lit) {
    dot->stopAllActions();
    dot->setVisible(lit);
    if (lit) lutils::run_notify_lantern_animate(dot);
}

void refreshPeakArena() {
    LMemory::SharedInstance()->dispatchEvent(events::PEAK_ARENA_OPPONENTS_VIEW_REFRESH);
}

}  // namespace

void LArenaEntryView::bind(engine::Bindings& layout) {
    layout.member("layerArena", layerArena);
    layout.member("layerBraveArena", layerBraveArena);
    layout.member("layerPeakArena", layerPeakArena);
    layout.member("spriteArenaLock", spriteArenaLock);
    layout.member("spriteBraveArenaLock", spriteBraveArenaLock);
    layout.member("spritePeakArenaLock", spritePeakArenaLock);
    layout.member("spriteArenaNotify", spriteArenaNotify);
    layout.member("spriteBraveArenaNotify", spriteBraveArenaNotify);
    layout.member("spritePeakArenaNotify", spritePeakArenaNotify);
    layout.member("btnArena", btnArena);
    layout.member("btnBraveArena", btnBraveArena);
    layout.member("btnPeakArena", btnPeakArena);
    layout.member("btnDisableAll", btnDisableAll);
    layout.tap("onArenaTapped", this, &LArenaEntryView::onArenaTapped);
    layout.tap("onBraveArenaTapped", this, &LArenaEntryView::onBraveArenaTapped);
    layout.tap("onPeakArenaTapped", this, &LArenaEntryView::onPeakArenaTapped);
}

void LArenaEntryView::onLoaded() {
    btnDisableAll->setVisible(false);
    // The blocker is an invisible button until showPeakArenaUnlock() shows it; its priority is
    // meant to put it ahead of the doors for touches.
    btnDisableAll->setTouchPriority(BLOCKER_PRIORITY);
    auto* memory = LMemory::SharedInstance();
    // The dots are read here, at loading. reloadData() redraws only the locks, so it does not
    // bring a dot up to date.
    showDot(spriteBraveArenaNotify, memory->hasBraveArenaNotify());
    showDot(spritePeakArenaNotify, memory->hasPeakArenaEntryBattleRecordNotify());
    showDot(spriteArenaNotify, memory->hasArenaEntryBattleRecordNotify());
    memory->dispatchEvent(events::ARENA_RESET_NOTIFY);
}

void LArenaEntryView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LArenaEntryView::reloadData() {
    // While the ladder is closed, each visit says which stage opens it.
    spriteArenaLock->setVisible(!lutils::checkOpenConditionsForArena(true));
    // With false these two checks stay silent; their doors pass true when tapped, so the reason is
    // given then.
    spriteBraveArenaLock->setVisible(!lutils::checkOpenStageBraveArena(false));
    spritePeakArenaLock->setVisible(!lutils::checkOpenConditionsForPeakArena(false));
}

// ---- The doors ----

void LArenaEntryView::onArenaTapped() {
    if (lutils::checkOpenConditionsForArena(true)) doInitUserArena();
}

// The tab is switched only in the success callback, so a failed request leaves the player in the
// hall.
void LArenaEntryView::doInitUserArena() {
    auto* request = LMessageCenter::SharedInstance()->initUserArena();
    request->onSuccess([self = Ref(this)] { MainScene::switchTab(TAB_ARENA); });
    request->send();
}

void LArenaEntryView::onBraveArenaTapped() {
    if (lutils::checkOpenStageBraveArena(true)) getBraveArenaData();
}

// There are three ways in. Without a record, or with status 0, a new run is generated. With a run
// whose data is not in memory, say status 1 and isBraveArenaDataEmpty() true, the data is fetched.
// Otherwise the tab opens at once without a request. The null test has to come before status() is
// read.
void LArenaEntryView::getBraveArenaData() {
    auto* memory = LMemory::SharedInstance();
    // A player who has never been in has no record yet, which counts as no run.
    const LUserBraveArenaSelf* self = memory->braveArenaSelf();
    if (!self || self->status() == 0)
        doBraveArenaGenerateData();
    else if (memory->isBraveArenaDataEmpty())
        doBraveArenaGetData();
    else
        MainScene::switchTab(TAB_BRAVE_ARENA);
}

void LArenaEntryView::doBraveArenaGenerateData() {
    auto* request = LMessageCenter::SharedInstance()->braveArenaGenerateData();
    request->onSuccess([self = Ref(this)] { MainScene::switchTab(TAB_BRAVE_ARENA); });
    request->send();
}

void LArenaEntryView::doBraveArenaGetData() {
    auto* request = LMessageCenter::SharedInstance()->braveArenaGetData();
    request->onSuccess([self = Ref(this)] { MainScene::switchTab(TAB_BRAVE_ARENA); });
    request->send();
}

void LArenaEntryView::onPeakArenaTapped() {
    if (!lutils::checkOpenConditionsForPeakArena(true)) return;
    if (engine::Node* peak = MainScene::switchTab(TAB_PEAK_ARENA)) {
        // The tab comes back as a plain node, so the cast finds its reloadData(). The listener is
        // registered under that same node, which ties the captured pointer to its owner.
        if (auto* tab = dynamic_cast<LMainSceneTab*>(peak))
            LMemory::SharedInstance()->addEventListener(
                events::PEAK_ARENA_OPPONENTS_VIEW_REFRESH, [tab] { tab->reloadData(); }, peak);
    }
}

// ---- The guide, and the peak arena's first opening ----

void LArenaEntryView::onTabShown() {
    auto* memory = LMemory::SharedInstance();
    // The order is a priority: a guide step comes before the peak arena's opening, and that before
    // the team's return. Whatever is passed over waits for a later showing.
    if (guide::isAt(guide::ARENA_ENTERED)) {
        LDialogView::showConversation(guide::ARENA_BUTTON, btnArena);
    } else if (guide::isAt(guide::BRAVE_ARENA_ENTERED)) {
        LDialogView::showConversation(guide::BRAVE_ARENA_ENTERED, nullptr, nullptr, true, btnBraveArena, false, {},
                                      BRAVE_HIGHLIGHT_SCALE, false);
        // Leaving the step here keeps the conversation from coming back at the next showing.
        guide::goTo(guide::NONE);
    } else if (lutils::checkOpenConditionsForPeakArena(false) && !memory->userPeakArena()) {
        showPeakArenaUnlock();
    } else if (memory->peakArenaChangeTempFormation()) {
        restorePeakArenaTeam();
    }
}

void LArenaEntryView::showPeakArenaUnlock() {
    using namespace engine::actions;
    // The doors are blocked from here until the callback at the end of the sequence, so nobody can
    // leave halfway through the animation.
    btnDisableAll->setVisible(true);
    // reloadData() hides this lock once the arena is open, so it is brought back for the animation
    // to play on.
    spritePeakArenaLock->setVisible(true);
    auto* unlock = MFrameAnimation::createAnimation(lutils::get_animation_filename("eff_campaign_unlock"),
                                                    UNLOCK_FRAMES_PER_SECOND);
    spritePeakArenaLock->runAction(sequence(delay(UNLOCK_DELAY), animate(unlock), call([self = Ref(this)] {
                                                LDialogView::showConversation(
                                                    PEAK_ARENA_UNLOCKED, self->btnPeakArena, self->btnPeakArena, true,
                                                    self->btnPeakArena, false, PEAK_HIGHLIGHT_OFFSET,
                                                    PEAK_HIGHLIGHT_SCALE, false);
                                                guide::goTo(static_cast<guide::Step>(PEAK_ARENA_UNLOCKED));
                                                self->btnDisableAll->setVisible(false);
                                                // The door is open now.
                                                self->spritePeakArenaLock->setVisible(false);
                                            })));

    // The request goes out at once and does not wait for the animation. Until memory holds a
    // userPeakArena(), the next showing of the hall starts this opening again.
    auto* request = LMessageCenter::SharedInstance()->generateUserPeakArena();
    request->onSuccess(refreshPeakArena);
    request->send();
}

void LArenaEntryView::restorePeakArenaTeam() {
    auto* request = LMessageCenter::SharedInstance()->recoverUserPeakArena();
    request->onSuccess([] {
        // The flag is cleared only on success, so a failed request is repeated at the next
        // showing. It is cleared before the refresh, so that listeners already find it off.
        LMemory::SharedInstance()->peakArenaChangeTempFormation(false);
        refreshPeakArena();
    });
    request->send();
}
