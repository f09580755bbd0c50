/*
 * Leads a run through one fight after another along a scrolling background. After a fight the run
 * either moves on by itself or waits for the go button; the move then dashes to the next position,
 * and fightNextWave advances the enemy number and fights. That number lives in the ongoing
 * campaign in LMemory and also decides where the background stands. Quitting runs alongside: while
 * its request is under way, the end of a fight is held back, and it is delivered later if the run
 * goes on after all.
 */
#include "Classes/views/campaign/WavesScene.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserOngoingCampaign.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Battle.h"
#include "Classes/views/battle/FightReply.h"
#include "Classes/views/battle/LBattleMoveParam.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/campaign/CampaignRoutes.h"
#include "Classes/views/common/LAlertView.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/android/MUtilsAndroid.h"

using namespace engine::actions;
using mlib::tr;

namespace {

// Out of 255, so about 30 percent.
constexpr uint8_t TIP_BACKGROUND_OPACITY = 76;

LMemory* memory() {
    return LMemory::SharedInstance();
}

LUserOngoingCampaign* run() {
    return memory()->ongoingCampaign();
}

// Fades in, holds and fades out within 2 s. Stopping the old actions first makes a repeated call
// start over instead of mixing two fades.
void flash(engine::Node* node, uint8_t opacity) {
    node->stopAllActions();
    node->setOpacity(0);
    node->runAction(sequence(fadeTo(0.5f, opacity), delay(1), fadeTo(0.5f, 0)));
}

}  // namespace

void WavesScene::bindWaves(engine::Bindings& layout) {
    layout.member("viewBattle", viewBattle);
    layout.member("btnGo", btnGo);
    layout.member("lblGo", lblGo);
    layout.member("layerAutoGo", layerAutoGo);
    layout.member("btnQuit", btnQuit);
    layout.member("btnAutoMove", btnAutoMove);
    layout.member("lblAutoMove", lblAutoMove);
    layout.member("spriteAutoMove", spriteAutoMove);
    layout.member("spriteAutoMoveP", spriteAutoMoveP);
    layout.member("spriteAutoMoveBg", spriteAutoMoveBg);
    layout.member("layerAutoMove", layerAutoMove);
    layout.member("layerAutoMoveTip", layerAutoMoveTip);
    layout.tap("onGoTapped", this, &WavesScene::onGoTapped);
    layout.tap("onQuitTapped", this, &WavesScene::onQuitTapped);
}

void WavesScene::enterWaves(const LStageConfigSpec* stage) {
    engine::Sprite* background = viewBattle()->spriteBg();
    // The picture is changed before any position is computed, since scrollPosition measures the
    // background's height.
    mlib::change_sprite_frame(background, stage->getMap());
    background->setPosition(getBgPosition(0));
    // A run that is already under way resumes at its enemy's position instead of the start.
    if (run()->campaign() != 0 && run()->enemy() != 0) background->setPosition(getBgPosition(run()->enemy()));

    btnQuit->setVisible(false);
    // Creates spriteGo, which showGo and the order of layerAutoGo below rely on.
    createGoEffect();
    showGo(false);
    showAutoMoveBtnEff();
    mlib::set_lock_screen(false);
    layerAutoGo->setZOrder(spriteGo()->zOrder() + 2);
    fight();
}

void WavesScene::onExit() {
    closeQuitDialog();
    memory()->removeEventListenerFor(this);
    mlib::set_lock_screen(true);
    // This also ends a pending move, whose callback holds a bare pointer to the scene.
    stopAllActions();
    LScene::onExit();
}

void WavesScene::createGoEffect() {
    constexpr const char* EFFECT = "eff_battle_go";
    constexpr int FRAMES_PER_SECOND = 8;
    auto* arrows = lutils::animate_sheet(EFFECT, FRAMES_PER_SECOND);
    spriteGo(lutils::get_sprite_for_animation(EFFECT, 2, 0));
    spriteGo()->setPosition(lblGo->position());
    spriteGo()->runAction(repeatForever(arrows));
    lblGo->parent()->addChild(spriteGo(), -1);
    // One round lasts 0.5 + 1.083 + 0.333 s, about 1.92 s. The fadeOut(0) lets the first round
    // start invisible too.
    lblGo->runAction(repeatForever(sequence(fadeOut(0), fadeIn(0.5f), delay(13 / 12.f), fadeOut(1 / 3.f))));
}

void WavesScene::showGo(bool show) {
    btnGo->setVisible(show);
    spriteGo()->setVisible(show);
    lblGo->setVisible(show);
}

void WavesScene::onGoTapped() {
    // Hidden first, so a second tap cannot send the run on twice.
    btnGo->setVisible(false);
    goOn();
}

// ---- From one fight to the next ----

void WavesScene::fightNextWave() {
    // While a wave is still owed the number stays, so asking again does not skip one: from 2 it
    // goes to 3 once, and a repeat asks for 3 again. takeWave clears the flag.
    if (!isWaveOwed) run()->enemy(run()->enemy() + 1);
    fight();
}

void WavesScene::takeWave(LHttpResponse& reply) {
    isWaveOwed = false;
    showGo(false);
    battle::takeFightReply(viewBattle(), reply);
    if (!viewBattle()->hasInitSpirits()) viewBattle()->initSpiritFuryBar();
}

void WavesScene::awaitNextWave() {
    // With auto-move on, neither the go button appears nor does the view become adjustable.
    if (isAutoMoveOn()) return goOn();
    showGo(true);
    viewBattle()->isAdjustable(true);
}

// Spreads the part of the background that exceeds the window over count steps. At a height of
// 1000, a scale of 2 and a window of 1200, the way is 800, so step 3 of 4 gives a y of -600. The
// count must not be 0.
Point WavesScene::scrollPosition(unsigned count, unsigned step) {
    const engine::Sprite* background = viewBattle()->spriteBg();
    const float way = background->height() * background->scaleY() - engine::winSize().height;
    return {background->positionX(), -way / count * step};
}

void WavesScene::moveToNextFight() {
    showAutoMoveTipEff();
    doMoveToNextFight(run()->enemy() == 0);
}

void WavesScene::doMoveToNextFight(bool isEnter) {
    // Aims at enemy + 1 because the number itself advances only after the move, in fightNextWave.
    const float seconds = viewBattle()->move(LBattleMoveParam::createDash(getBgPosition(run()->enemy() + 1), isEnter));
    // The tag lets doQuitCampaign stop the move before its end is reported.
    runAction(sequence(delay(seconds), call([this] { onMoveEnded(); })))->setTag(MOVE_ACTION_TAG);
}

// ---- Auto-move ----

void WavesScene::onAutoMoveTapped() {
    isAutoMoveOn(!isAutoMoveOn());
    memory()->save();
    showAutoMoveBtnEff();
    // A visible go button means the run is waiting, so the switch also sends it on at once.
    if (btnGo->isVisible()) onGoTapped();
}

void WavesScene::showAutoMoveBtnEff() {
    spriteAutoMove->setVisible(!isAutoMoveOn());
    spriteAutoMoveP->setVisible(isAutoMoveOn());
}

void WavesScene::showAutoMoveTipEff() {
    const bool shows = showsAutoMoveTip();
    layerAutoMoveTip->setVisible(shows);
    if (shows) {
        flash(spriteAutoMoveBg, TIP_BACKGROUND_OPACITY);
        flash(lblAutoMove, 255);
    } else {
        spriteAutoMoveBg->stopAllActions();
        lblAutoMove->stopAllActions();
    }
}

// ---- Quitting ----

void WavesScene::onQuitTapped() {
    // Held weakly, so an open dialog does not keep the scene alive and an answer after its end
    // does nothing.
    const auto onAnswer = [self = Weak(this)](const std::string& button) {
        if (!self) return;
        // Forgotten here so that closeQuitDialog does not close the answered dialog again.
        self->quitAlert = nullptr;
        if (button != LAlertView::BUTTON1) self->doQuitCampaign();
    };
    quitAlert =
        LAlertView::ShowAlert(tr("离开将视为本关失败，是否确认离开?"), "", tr("取消"), tr("确定(OK)"), onAnswer);
}

void WavesScene::closeQuitDialog() {
    if (quitAlert) mlib::MScreenManager::closePopup(quitAlert);
    quitAlert = nullptr;
}

void WavesScene::doQuitCampaign() {
    // Set before the request is sent, so a fight that ends while it is under way is held back.
    // After a success it stays set, and that end never counts.
    isQuitCommitted = true;
    auto* request = createQuitRequest();
    request->onSuccess([this, self = Ref(this)] {
        if (engine::Node* effects = lutils::get_effect_container_for_battle(viewBattle())) effects->removeAllChildren();
        // Otherwise a move under way would still report its end after the run was lost.
        stopActionByTag(MOVE_ACTION_TAG);
        showGo(false);
        layerAutoMoveTip->setVisible(false);
        layerAutoGo->setVisible(false);
        if (viewBattle()->isAdjustable()) viewBattle()->isAdjustable(false);
        viewBattle()->isStopAction(true);
        viewBattle()->endFight();
        showLost();
    });
    request->onAnyFailure([self = Ref(this)](LHttpResponse& reply) { self->onQuitFailed(reply); });
    request->send();
}

void WavesScene::onQuitFailed(LHttpResponse& reply) {
    // If a retry is offered, the quit stays committed and the end of a fight goes on being held.
    if (campaign::offerRetry(reply, [self = Ref(this)] { self->doQuitCampaign(); })) return;
    // The run goes on, so the end of its fight counts after all.
    isQuitCommitted = false;
    // The exchange clears the mark as it reads it, so a held end is delivered once. The commitment
    // is lifted first, so holdsFightEnd no longer holds it back.
    if (std::exchange(hasFightEndedDuringQuit, false)) onFightEnded();
}

// More than a query: when it returns true, it also notes that the fight has ended, for
// onQuitFailed to deliver later.
bool WavesScene::holdsFightEnd() {
    if (isQuitCommitted) hasFightEndedDuringQuit = true;
    return isQuitCommitted;
}
