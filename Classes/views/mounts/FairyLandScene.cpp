/*
 * Runs the fairyland, a climb floor by floor, from the status kept in the player's run. Each
 * status shows its own view: choosing a way leads to a fight, a finished fight asks the server for
 * the next floor, and the reply either brings the next status or declares the run lost, which
 * opens the reward popup. The scene moves on through the battle view's events, so their handlers
 * are the links of this loop. With no run left, or after a request refused for good, the player
 * goes back to the stable.
 */
#include "Classes/views/mounts/FairyLandScene.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LBattleReport.h"
#include "Classes/module/LUserFairyland.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Battle.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/battle/FightReply.h"
#include "Classes/views/battle/LBattleMoveParam.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LGeneralRewardView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/mounts/LFairyLandSelectView.h"
#include "Classes/views/mounts/MountLooks.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;
using namespace engine::actions;
using mlib::tr;

const LayoutLoader<FairyLandScene> FairyLandSceneLoader;
const LayoutLoader<LFairyLandRewardView> LFairyLandRewardViewLoader;

namespace {

constexpr unsigned NO_FIGHT_LEGION = 6;
constexpr uint8_t MASK_LOW = 76;
constexpr float PATH_FADE = 0.2f;
constexpr float FLOOR_GAP = 10;

/// The caption and the floor's number stand side by side, the pair centred on their plate whatever the number's width.
void centreFloor(Label* caption, Label* floor) {
    caption->setAnchorPoint({0, 0.5f});
    floor->setAnchorPoint({0, 0.5f});
    // The pair is placed by its left edge, hence the left anchors. On a plate 200 wide, a caption
    // of 80 and a number of 30 take 80 + 10 + 30 = 120, so the caption starts at 40.
    const float width = caption->width() + FLOOR_GAP + floor->width();
    caption->setPositionX((caption->parent()->width() - width) / 2);
    lutils::arrange_nodes_Horizontal(caption, {{FLOOR_GAP, floor}});
}

const LUserFairyland* run() {
    return LMemory::SharedInstance()->userFairyland();
}

// Without a run the legion is 0, which has no way word and no mask.
unsigned legion() {
    return run() ? run()->legion() : 0;
}

/// The word of a legion's kind of way.
std::string wayWord(unsigned legionId) {
    switch (legionId) {
        case 1:
        case 2: return "damn";
        case 3:
        case 4: return "trial";
        case 5:
        case 6: return "bless";
        default: return "";
    }
}

void goToStable() {
    MainScene::switchToStage(STAGE_HOME);
    MainScene::switchTab(TAB_MOUNT_FAIRYLAND);
}

}  // namespace

namespace fairyland {

// Answers only network errors and tells the caller so: on false nothing has been shown and the
// caller has to deal with the failure itself. The retry runs when the alert is answered, so it
// must keep alive whatever it uses; the callers here capture a Ref to the scene.
bool offerRetry(LHttpResponse& reply, std::function<void()> retry) {
    if (reply.returnCode() != RC_NETWORK_ERROR) return false;
    LAlertView::ShowAlert(tr("网络错误，请重试！"), "", tr("重试"), "",
                          [retry = std::move(retry)](const std::string&) { retry(); });
    // The alert already tells the player about the error, so the reply is marked as dealt with.
    reply.isErrorHandled(true);
    return true;
}

}  // namespace fairyland

// ---- The scene ----

Scene* FairyLandScene::scene() {
    return Scene::create(createWithCCB(winSize()));
}

void FairyLandScene::bind(Bindings& layout) {
    layout.member("viewBattle", viewBattle);
    layout.member("viewSearch", viewSearch);
    layout.member("viewSelect", viewSelect);
    layout.member("lblStageDes", lblStageDes);
    layout.member("lblStage", lblStage);
    layout.member("spriteMask", spriteMask);
    layout.member("spritePath", spritePath);
    layout.member("btnSkip", btnSkip);
    layout.tap("onSkipTapped", this, &FairyLandScene::onSkipTapped);
}

void FairyLandScene::onLoaded() {
    viewBattle()->addEventListener(events::FIGHT_ENDED, this, &FairyLandScene::onFightEnded);
    // The search for the next floor follows a won fight.
    viewBattle()->prefetchForTheEnd(viewSearch());
    // The wave title is the point where the way's picture appears and where a legion without a
    // fight is ended.
    viewBattle()->addEventListener(events::AFTER_SHOW_WAVE_TITLE, this, &FairyLandScene::onWaveTitleShown);
    viewBattle()->addEventListener(
        events::BOTTOM_LEGION_MOVE_OUT,
        [this] {
            lutils::set_game_speed(1);
            getNextFloor();
        },
        this);
    // The skip button appears only with the battle itself; reloadData hides it again at each
    // change of status.
    viewBattle()->addEventListener(
        events::START_BATTLE,
        [this] {
            btnSkip()->setVisible(true);
            btnSkip()->setEnabled(true);
        },
        this);
    viewSelect()->addEventListener(
        LFairyLandSelectView::EVENT_SELECT, [this] { fight(); }, this);
    // The rewards of a search end that floor's step, so the run's new status is read and drawn.
    viewSearch()->addEventListener(
        LFairyLandSearchView::EVENT_HAS_RECEIVED_REWARDS, [this] { updateStatus(); }, this);
    // The mask pulses for good, a second down to 76 and a second back to 255; reloadData and the
    // end of a fight only switch its visibility.
    spriteMask()->runAction(repeatForever(sequence(fadeTo(1, MASK_LOW), fadeTo(1, 255))));
    spritePath()->setVisible(false);
    lutils::arrange_nodes_Horizontal(lblStageDes(), {{FLOOR_GAP, lblStage()}});
}

void FairyLandScene::onEnter() {
    LScene::onEnter();
    // The picture is taller than the window: it scrolls up in thirds.
    viewBattle()->spriteBg()->setImage("campaign/8.jpg");
    viewBattle()->spriteBg()->setPosition(getBgPosition(1));
    lutils::set_game_speed(1);
    // Has to come before the check below, which goes by the status that it reads.
    updateStatus();
    // A run left in the middle of a fight goes on with it.
    if (shownStatus == FIGHTING || shownStatus == FIGHTING_BLESSED) fight();
}

void FairyLandScene::onEnterTransitionFinished() {
    LScene::onEnterTransitionFinished();
    lutils::clear_cache();
}

// The surplus is what the scaled picture has beyond the window's height. With a picture of 1500
// and a window of 900 it is 600: step 1 stands at -400 and step 2 at -600, the whole surplus. A
// higher step would move past it.
Point FairyLandScene::getBgPosition(unsigned step) const {
    const Sprite* background = viewBattle()->spriteBg();
    const float surplus = background->height() * background->scaleY() - winSize().height;
    return {background->positionX(), -(surplus / 3 * (step + 1))};
}

// Without a run the last status and floor are kept, and the scene is drawn from those.
void FairyLandScene::updateStatus() {
    if (run()) {
        shownStatus = run()->status();
        shownFloor = run()->floor();
    }
    reloadData();
}

// Hides every part first and then shows what the status needs, so nothing is left over from the
// status before.
void FairyLandScene::reloadData() {
    lblStage()->setText(std::to_string(shownFloor));
    centreFloor(lblStageDes(), lblStage());
    viewBattle()->setVisible(false);
    viewBattle()->setZOrder(-1);
    for (Node* part : std::initializer_list<Node*>{viewSearch(), viewSelect(), spriteMask(), spritePath(), btnSkip()})
        part->setVisible(false);
    switch (shownStatus) {
        case CHOOSING:
            viewSelect()->setVisible(true);
            LAudio::playMusic(AudioMusic_t::Fairyland);
            break;
        case FIGHTING:
        case FIGHTING_BLESSED:
            // The entrance of a fight leaves the picture at step 2, so the next fight sets it back
            // to step 1, with the attackers at their starting places.
            viewBattle()->spriteBg()->setPosition(getBgPosition(1));
            viewBattle()->initAtksPos();
            viewBattle()->setVisible(true);
            spriteMask()->setVisible(isShowMask());
            LAudio::playMusic(AudioMusic_t::Fairyland);
            break;
        case SEARCHING:
            viewSearch()->setVisible(true);
            LAudio::playMusic(AudioMusic_t::Fairyland);
            break;
        case NO_RUN:
            LAudio::stopAllMusic();
            goToStable();
            break;
        // An unknown status leaves only the floor's plate, with all the views hidden.
        default: break;
    }
}

bool FairyLandScene::isShowMask() {
    return legion() == 1 || legion() == 2;
}

// Every legion but the sixth is fought; that one is ended at its wave title.
bool FairyLandScene::needFight() {
    return legion() != NO_FIGHT_LEGION;
}

void FairyLandScene::fight() {
    auto* request = LMessageCenter::SharedInstance()->fightFairyland();
    request->isBackground(false);
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) { self->onFought(reply); });
    // A refusal means that the server's run has gone on without the scene, as when a retried request had been done
    // before its reply was lost; a server message takes the reply for itself. Rather than stand before a fight that
    // will not come, the player is back in the stable.
    request->onAnyFailure([self = Ref(this)](LHttpResponse& reply) {
        if (!fairyland::offerRetry(reply, [self] { self->fight(); })) goToStable();
    });
    request->send();
}

// Starts the battle from the server's reply. The status is drawn first, because reloadData resets
// the picture and the attackers and would undo the entrance if it came later.
void FairyLandScene::onFought(LHttpResponse& reply) {
    updateStatus();
    LBattleView* field = viewBattle();
    battle::takeFightReply(field, reply);
    field->initSpiritFuryBar();
    field->btnSpeed()->setEnabled(true);
    field->isStopAction(false);

    auto* entrance = LBattleMoveParam::create();
    entrance->type(LBattleMoveParam::Dash);
    entrance->delay(0);
    entrance->isBgNeedMove(true);
    // The picture scrolls from step 1 to step 2 while the legion dashes in.
    entrance->bgMovePos(getBgPosition(2));
    entrance->isEnterMove(true);
    const float seconds = field->move(entrance);
    // The battle begins only after the entrance has run its length; the captured Ref keeps the
    // scene alive until then.
    runAction(sequence(delay(seconds), call([self = Ref(this)] {
                           self->viewBattle()->stop();
                           self->viewBattle()->enterBattle();
                       })));
}

void FairyLandScene::onWaveTitleShown() {
    viewBattle()->isContinue(true);
    showPath();
    if (needFight()) return;
    // Takes back the leave to continue given above, so that the battle does not go on while it is
    // being ended.
    viewBattle()->isContinue(false);
    viewBattle()->endFight();
}

void FairyLandScene::showPath() {
    const std::string word = wayWord(legion());
    // An unknown way has no picture of its own.
    if (word.empty()) return;
    // Legion 3, for one, shows "fairyland_trial.png".
    spritePath()->setImage("fairyland_" + word + ".png");
    spritePath()->setVisible(true);
    // Made transparent before the fade starts, or the picture would flash up in full first.
    spritePath()->setOpacity(0);
    spritePath()->runAction(fadeIn(PATH_FADE));
}

void FairyLandScene::onSkipTapped() {
    // Disabled at once so that a second tap cannot create a second finish action.
    btnSkip()->setEnabled(false);
    viewBattle()->createFinishAction();
}

void FairyLandScene::onFightEnded() {
    spriteMask()->setVisible(false);
    viewBattle()->btnSpeed()->setEnabled(false);
    viewBattle()->showAtksHp(false);
    const LBattleReport* report = viewBattle()->report();
    // A won fight lets the legion march out first, and the next floor is asked for when its
    // move-out event arrives. A lost fight, or one without a report, asks at once.
    if (report && report->won()) return viewBattle()->moveOut();
    lutils::set_game_speed(1);
    getNextFloor();
}

// Asked for after lost fights too: the reply, not the battle report, decides whether the run is
// over. A lost run opens the popup without redrawing the scene beneath it.
void FairyLandScene::getNextFloor() {
    auto* request = LMessageCenter::SharedInstance()->getNextFloor();
    request->isBackground(false);
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        self->isLost(reply["is_lost"].asBool());
        if (!self->isLost()) return self->updateStatus();
        mlib::MScreenManager::popup(LFairyLandRewardView::createWithCCB(winSize()));
    });
    request->onAnyFailure([self = Ref(this)](LHttpResponse& reply) {
        // After a network error the player may ask again; any other failure ends in the stable, as
        // with a refused fight.
        if (!fairyland::offerRetry(reply, [self] { self->getNextFloor(); })) goToStable();
    });
    request->send();
}

// ---- The lost run ----

void LFairyLandRewardView::bind(Bindings& layout) {
    layout.member("viewGeneral", viewGeneral);
    layout.member("lblTapToContinue", lblTapToContinue);
    layout.tap("onCloseTapped", this, &LFairyLandRewardView::onCloseTapped);
}

void LFairyLandRewardView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    LAudio::stopAllMusic();
    // The hint stays hidden while the reward effect plays and is shown when its length has passed;
    // its fading runs from the start.
    lblTapToContinue->setVisible(false);
    mounts::fadeInOutForever(lblTapToContinue);
    const float seconds = viewGeneral->showEff(false);
    runAction(sequence(delay(seconds), call([self = Ref(this)] { self->lblTapToContinue->setVisible(true); })));
}

// Leaving the popup is also the way out of the scene: the popups are closed before the stage
// changes to the stable.
void LFairyLandRewardView::onCloseTapped() {
    lutils::disable_fullscreen(0.3f);
    mlib::MScreenManager::closeAllPopups();
    goToStable();
}
