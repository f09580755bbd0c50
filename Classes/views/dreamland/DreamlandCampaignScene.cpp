#include "Classes/views/dreamland/DreamlandCampaignScene.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LBattleReport.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserOngoingCampaign.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Battle.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/Transitions.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/battle/LBattleMoveParam.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/campaign/CampaignRoutes.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/dreamland/DreamlandFetch.h"
#include "Classes/views/dreamland/LDreamlandCampaignRewardView.h"
#include "Classes/views/home/MainScene.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/android/MUtilsAndroid.h"

using namespace engine::actions;
using mlib::tr;

const LayoutLoader<DreamlandCampaignScene> DreamlandCampaignSceneLoader;

namespace {

constexpr int PASS_BUTTON_PRIORITY = -1;
constexpr uint8_t TIP_BACKGROUND_OPACITY = 76;
constexpr float PASS_BLOCK_SECONDS = 0.5f;

LMemory* memory() {
    return LMemory::SharedInstance();
}

LUserOngoingCampaign* run() {
    return memory()->ongoingCampaign();
}

LStageConfigSpec* stage() {
    return memory()->curDreamlandStageSpec();
}

void flash(engine::Node* node, uint8_t opacity) {
    node->stopAllActions();
    node->setOpacity(0);
    node->runAction(sequence(fadeTo(0.5f, opacity), delay(1), fadeTo(0.5f, 0)));
}

void switchToStagesOrEntry(bool isOpen) {
    MainScene::switchTab(isOpen ? TAB_DREAMLAND_STAGES : TAB_DREAMLAND, nullptr, true);
}

/// Back on the home stage, to the dreamland's stages while it is open and to the entry once it has closed.
void returnToDreamland() {
    MainScene::switchToStage(STAGE_HOME);
    const LCampaignConfigSpec* campaign = memory()->curDreamlandCampaignSpec();
    const unsigned campaignId = campaign ? campaign->campaign_id() : 0;
    if (!memory()->isDreamlandCampaignsTimeout(0, 0))
        return switchToStagesOrEntry(lutils::check_dreamland_campaign_is_open(campaignId));
    dreamland::fetchOpenCampaigns([campaignId] { switchToStagesOrEntry(dreamland::isWithinWindow(campaignId)); });
}

}  // namespace

engine::Scene* DreamlandCampaignScene::scene() {
    return engine::Scene::create(createWithCCB(engine::winSize()));
}

DreamlandCampaignScene::DreamlandCampaignScene() {
    LAudio::playMusic(AudioMusic_t::Battle);
}

DreamlandCampaignScene::~DreamlandCampaignScene() = default;

void DreamlandCampaignScene::bind(engine::Bindings& layout) {
    layout.member("btnQuit", btnQuit);
    layout.member("btnGo", btnGo);
    layout.member("viewBattle", viewBattle);
    layout.member("btnPass", btnPass);
    layout.member("viewReward", viewReward);
    layout.member("layerSettlement", layerSettlement);
    layout.member("spriteAutoMove", spriteAutoMove);
    layout.member("spriteAutoMoveP", spriteAutoMoveP);
    layout.member("btnAutoMove", btnAutoMove);
    layout.member("layerAutoMoveTip", layerAutoMoveTip);
    layout.member("lblAutoMove", lblAutoMove);
    layout.member("spriteAutoMoveBg", spriteAutoMoveBg);
    layout.member("layerAutoMove", layerAutoMove);
    layout.member("lblGo", lblGo);
    layout.member("layerAutoGo", layerAutoGo);
    layout.tap("onQuitTapped", this, &DreamlandCampaignScene::onQuitTapped);
    layout.tap("onGoTapped", this, &DreamlandCampaignScene::onGoTapped);
    layout.tap("onPassTapped", this, &DreamlandCampaignScene::onPassTapped);
    layout.tap("onAutoMoveTapped", this, &DreamlandCampaignScene::onAutoMoveTapped);
}

void DreamlandCampaignScene::onLoaded() {
    viewBattle()->addEventListener(events::FIGHT_ENDED, this, &DreamlandCampaignScene::onFightEnded);
    // No conversation comes before a dreamland's boss.
    viewBattle()->addEventListener(
        events::PRE_BOSS, [this] { viewBattle()->isContinue(true); }, this);
    btnPass->setTouchPriority(PASS_BUTTON_PRIORITY);
    layerAutoMove->setVisible(lutils::checkOpenConditions(LConfig::sharedInstance()->openStageAuto()));
    layerAutoMoveTip->setVisible(false);
    spriteAutoMove->setVisible(false);
    spriteAutoMoveP->setVisible(false);
    layerSettlement->setVisible(false);
    // The scene is left by its own button; the panel's stays disabled, and out of sight.
    viewReward()->btnClose()->setVisible(false);
}

void DreamlandCampaignScene::onEnter() {
    LScene::onEnter();
    viewBattle()->addEventListener(
        events::START_BATTLE, [this] { btnQuit->setVisible(true); }, this);
}

void DreamlandCampaignScene::onEnterTransitionFinished() {
    LScene::onEnterTransitionFinished();
    if (!stage() || !run()) return;

    engine::Sprite* background = viewBattle()->spriteBg();
    mlib::change_sprite_frame(background, stage()->getMap());
    background->setPosition(getBgPosition(0));
    if (run()->campaign() != 0 && run()->enemy() != 0) background->setPosition(getBgPosition(run()->enemy()));

    btnQuit->setVisible(false);
    createGoEffect();
    showGo(false);
    showAutoMoveBtnEff();
    mlib::set_lock_screen(false);
    layerAutoGo->setZOrder(spriteGo()->zOrder() + 2);
    fight();
}

void DreamlandCampaignScene::onExit() {
    closeQuitDialog();
    memory()->isInDreamlandCampaign(false);
    memory()->removeEventListenerFor(this);
    mlib::set_lock_screen(true);
    stopAllActions();
    LScene::onExit();
}

void DreamlandCampaignScene::createGoEffect() {
    constexpr const char* EFFECT = "eff_battle_go";
    constexpr int FRAMES_PER_SECOND = 8;
    auto* arrows = lutils::animate_sheet(EFFECT, FRAMES_PER_SECOND);
    spriteGo(lutils::get_sprite_for_animation(EFFECT, 2, 0));
    spriteGo()->setPosition(lblGo->position());
    spriteGo()->runAction(repeatForever(arrows));
    lblGo->parent()->addChild(spriteGo(), -1);
    lblGo->runAction(repeatForever(sequence(fadeOut(0), fadeIn(0.5f), delay(13 / 12.f), fadeOut(1 / 3.f))));
}

void DreamlandCampaignScene::showGo(bool show) {
    btnGo->setVisible(show);
    spriteGo()->setVisible(show);
    lblGo->setVisible(show);
}

// ---- From one fight to the next ----

void DreamlandCampaignScene::onGoTapped() {
    btnGo->setVisible(false);
    goOn();
}

void DreamlandCampaignScene::goOn() {
    if (owedCommit) {
        showGo(false);
        return commitCampaign(*std::exchange(owedCommit, std::nullopt));
    }
    if (!isWaveOwed) run()->enemy(run()->enemy() + 1);
    fight();
}

void DreamlandCampaignScene::fight() {
    isWaveOwed = true;
    auto* center = LMessageCenter::SharedInstance();
    const bool isStart = run()->campaign() == 0;
    auto* request = isStart ? center->startDreamlandCampaign() : center->doDreamlandNextFight();
    request->onSuccess([self = Ref(this), isStart](LHttpResponse& reply) {
        // A closed dreamland gives no battle; its request has sent the player back to the entry already.
        if (isStart && !reply["campaign_open"].asBool()) return;
        self->onFightReply(reply);
    });
    request->onAnyFailure([self = Ref(this)] { self->showGo(true); });
    request->send();
}

void DreamlandCampaignScene::onFightReply(LHttpResponse& reply) {
    isWaveOwed = false;
    showGo(false);
    LBattleView* field = viewBattle();
    const JsonView battle = reply["battle"];
    field->report(reply.context<LBattleReport>());
    field->isAdjustable(false);
    field->gridAttackers()->setVisible(true);
    field->battleType(battle["type"].asUInt());
    field->initFury(battle["attacker"]["spirit"]["init_fury"].asInt());
    field->initFuryOppo(battle["defender"]["spirit"]["init_fury"].asInt());
    if (!field->hasInitSpirits()) field->initSpiritFuryBar();
    moveToNextFight();
}

engine::Point DreamlandCampaignScene::getBgPosition(unsigned step) {
    const unsigned count = std::max(stage()->legionCount(), 1u);
    const engine::Sprite* background = viewBattle()->spriteBg();
    const float way = background->height() * background->scaleY() - engine::winSize().height;
    return {background->positionX(), -way / count * step};
}

void DreamlandCampaignScene::moveToNextFight() {
    showAutoMoveTipEff();
    doMoveToNextFight(run()->enemy() == 0);
}

void DreamlandCampaignScene::doMoveToNextFight(bool isEnter) {
    const float seconds = viewBattle()->move(LBattleMoveParam::createDash(getBgPosition(run()->enemy() + 1), isEnter));
    runAction(sequence(delay(seconds), call([this] { onMoveEnded(); })))->setTag(MOVE_ACTION_TAG);
}

void DreamlandCampaignScene::onMoveEnded() {
    viewBattle()->stop();
    layerAutoMoveTip->setVisible(false);
    viewBattle()->enterBattle();
}

// ---- Auto-move ----

void DreamlandCampaignScene::onAutoMoveTapped() {
    memory()->isDreamlandAutoMove(!memory()->isDreamlandAutoMove());
    memory()->save();
    showAutoMoveBtnEff();
    if (btnGo->isVisible()) onGoTapped();
}

void DreamlandCampaignScene::showAutoMoveBtnEff() {
    spriteAutoMove->setVisible(!memory()->isDreamlandAutoMove());
    spriteAutoMoveP->setVisible(memory()->isDreamlandAutoMove());
}

void DreamlandCampaignScene::showAutoMoveTipEff() {
    const bool shows = memory()->isDreamlandAutoMove();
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

void DreamlandCampaignScene::onQuitTapped() {
    const auto onAnswer = [self = Weak(this)](const std::string& button) {
        if (!self) return;
        self->quitAlert = nullptr;
        if (button != LAlertView::BUTTON1) self->doQuitCampaign();
    };
    quitAlert =
        LAlertView::ShowAlert(tr("离开将视为本关失败，是否确认离开?"), "", tr("取消"), tr("确定(OK)"), onAnswer);
}

void DreamlandCampaignScene::closeQuitDialog() {
    if (quitAlert) mlib::MScreenManager::closePopup(quitAlert);
    quitAlert = nullptr;
}

void DreamlandCampaignScene::doQuitCampaign() {
    isQuitCommitted = true;
    auto* request = LMessageCenter::SharedInstance()->commitDreamlandCampaign(true);
    request->onSuccess([this, self = Ref(this)] {
        if (engine::Node* effects = lutils::get_effect_container_for_battle(viewBattle())) effects->removeAllChildren();
        stopActionByTag(MOVE_ACTION_TAG);
        showGo(false);
        layerAutoMoveTip->setVisible(false);
        layerAutoGo->setVisible(false);
        if (viewBattle()->isAdjustable()) viewBattle()->isAdjustable(false);
        viewBattle()->isStopAction(true);
        viewBattle()->endFight();
        showLost();
    });
    request->onAnyFailure([self = Ref(this)](LHttpResponse& reply) {
        if (campaign::offerRetry(reply, [self] { self->doQuitCampaign(); })) return;
        // The run goes on.
        self->isQuitCommitted = false;
    });
    request->send();
}

// ---- The end of the run ----

void DreamlandCampaignScene::onFightEnded() {
    if (isQuitCommitted) return;
    if (run()->isLost()) {
        closeQuitDialog();
        commitCampaign(false);
    } else if (run()->enemy() + 1 >= stage()->legionCount()) {
        closeQuitDialog();
        btnQuit->setVisible(false);
        commitCampaign(true);
    } else if (memory()->isDreamlandAutoMove()) {
        goOn();
    } else {
        showGo(true);
        viewBattle()->isAdjustable(true);
    }
}

void DreamlandCampaignScene::commitCampaign(bool isWin) {
    closeQuitDialog();
    if (isWin) stageBegin(run()->getStage());
    auto* request = LMessageCenter::SharedInstance()->commitDreamlandCampaign(false);
    request->onSuccess([self = Ref(this), isWin](LHttpResponse& reply) {
        if (!isWin) return self->showLost();
        self->rewards(reply.contextArray<LReward>());
        self->showWin();
    });
    request->onAnyFailure([self = Ref(this), isWin](LHttpResponse& reply) { self->onCommitFailed(reply, isWin); });
    request->send();
}

void DreamlandCampaignScene::onCommitFailed(LHttpResponse& reply, bool isWin) {
    if (campaign::offerRetry(reply, [self = Ref(this), isWin] { self->commitCampaign(isWin); })) return;
    // Below the default alert the go button commits once more, so that the run never has to be left unsettled.
    owedCommit = isWin;
    showGo(true);
}

void DreamlandCampaignScene::showSettlement() {
    viewBattle()->btnSpeed()->setEnabled(false);
    lutils::set_campaign_battle_speed(1);
    LAudio::stopAllMusic();
    btnPass->setEnabled(true);
    layerSettlement->setVisible(true);
}

void DreamlandCampaignScene::showWin() {
    showSettlement();
    viewReward()->reloadData(rewards());
    viewReward()->showEff(true);
    LAudio::playEffect(AudioEffect_t::BattleWin);
}

void DreamlandCampaignScene::showLost() {
    showSettlement();
    viewReward()->showEff(false);
    LAudio::playEffect(AudioEffect_t::BattleLose);
}

void DreamlandCampaignScene::onPassTapped() {
    lutils::disable_fullscreen(PASS_BLOCK_SECONDS);
    btnPass->setEnabled(false);
    lutils::replace_scene_with_transition<MainScene>(returnToDreamland);
}
