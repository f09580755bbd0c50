#include "Classes/views/campaign/CampaignScene.h"

#include "Classes/android/ReyunTracker.h"
#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LSceneContext.h"
#include "Classes/module/LUserOngoingCampaign.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Battle.h"
#include "Classes/utils/Conversations.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/campaign/CampaignGuide.h"
#include "Classes/views/campaign/CampaignRoutes.h"
#include "Classes/views/campaign/LCampaignFailTo.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LGeneralRewardView.h"
#include "Classes/views/stages/StageBuffViews.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/android/MUtilsAndroid.h"

using namespace engine::actions;
using mlib::tr;

const LayoutLoader<CampaignScene> CampaignSceneLoader;

namespace {

constexpr int LOST_BUTTON_PRIORITY = -1;
constexpr uint8_t TIP_BACKGROUND_OPACITY = 76;

LMemory* memory() {
    return LMemory::SharedInstance();
}

bool isOnLastWave() {
    const LUserOngoingCampaign* run = memory()->ongoingCampaign();
    const LStageConfigSpec* stage = run ? run->getStage() : nullptr;
    return stage && run->enemy() + 1 >= stage->legionCount();
}

void flash(engine::Node* node, uint8_t opacity) {
    node->stopAllActions();
    node->setOpacity(0);
    node->runAction(sequence(fadeTo(0.5f, opacity), delay(1), fadeTo(0.5f, 0)));
}

}  // namespace

engine::Scene* CampaignScene::scene() {
    return engine::Scene::create(createWithCCB(engine::winSize()));
}

CampaignScene::CampaignScene() {
    // The opening's music plays on through the first fight.
    if (guide::isDone(NEWBIE_OPENING)) LAudio::playMusic(AudioMusic_t::Battle);
}

CampaignScene::~CampaignScene() = default;

void CampaignScene::bind(engine::Bindings& layout) {
    layout.member("btnGo", btnGo);
    layout.member("viewBattle", viewBattle);
    layout.member("lblLoot", lblLoot);
    layout.member("lblCoins", lblCoins);
    layout.member("btnLost", btnLost);
    layout.member("viewGeneral", viewGeneral);
    layout.member("viewLost", viewLost);
    layout.member("lblFailTips", lblFailTips);
    layout.member("btnQuit", btnQuit);
    layout.member("spriteAutoMove", spriteAutoMove);
    layout.member("spriteAutoMoveP", spriteAutoMoveP);
    layout.member("btnAutoMove", btnAutoMove);
    layout.member("layerAutoMoveTip", layerAutoMoveTip);
    layout.member("lblAutoMove", lblAutoMove);
    layout.member("spriteAutoMoveBg", spriteAutoMoveBg);
    layout.member("layerAutoMove", layerAutoMove);
    layout.member("lblGo", lblGo);
    layout.member("layerAutoGo", layerAutoGo);
    layout.member("layerFailTips", layerFailTips);
    layout.member("layerFailTo", layerFailTo);
    layout.member("nodeBuffs", nodeBuffs);
    layout.tap("onGoTapped", this, &CampaignScene::onGoTapped);
    layout.tap("onLostTapped", this, &CampaignScene::onLostTapped);
    layout.tap("onQuitTapped", this, &CampaignScene::onQuitTapped);
    layout.tap("onAutoMoveTapped", this, &CampaignScene::onAutoMoveTapped);
}

void CampaignScene::onLoaded() {
    viewBattle()->addEventListener(events::FIGHT_ENDED, this, &CampaignScene::onFightEnded);
    viewBattle()->addEventListener(events::REFRESH_REWARDS, this, &CampaignScene::reloadData);
    viewBattle()->addEventListener(
        events::BATTLE_NEXT_ROUND,
        [this](mlib::MEvent* event) { updateQuitVisible(event->buffer().seekBegin().next<unsigned>()); }, this);
    btnLost->setTouchPriority(LOST_BUTTON_PRIORITY);
    layerAutoMove->setVisible(false);
    layerAutoMoveTip->setVisible(false);
    lblLoot->setText("0");
    lblCoins->setText("0");

    if (memory()->worldBossOwner() != 0) {
        isWorldBossFight = true;
        viewBattle()->battleType(BATTLE_WORLD_BOSS);
        return updateQuitVisible(0);
    }
    if (!memory()->curStage()) return;

    layerAutoMove->setVisible(lutils::checkOpenConditions(LConfig::sharedInstance()->openStageAuto()));
    spriteAutoMove->setVisible(false);
    spriteAutoMoveP->setVisible(false);
    chooseConversations();
    viewBattle()->addEventListener(events::PRE_BOSS, this, &CampaignScene::onPreBoss);
    updateQuitVisible(0);
    showBuffs();
}

void CampaignScene::chooseConversations() {
    const LStageConfigSpec* stage = memory()->curStage();
    if (stage->type() == CAMPAIGN_LEGEND) return;
    isFirstClear = stage->type() == CAMPAIGN_ACTIVITY ? !stage->isActivityPass() : stage->isOpenNotPass();
    conversationIds = isFirstClear ? stage->firstPlayConversations() : stage->replayConversations();
}

void CampaignScene::showBuffs() {
    const auto& buffs = memory()->curStage()->buffs();
    if (buffs.empty()) return;
    engine::Layer* panel = LStageBuffCellView::CreateBuffsView(buffs);
    lutils::add_adjust_background(panel, "tbg_black_s9.png");
    engine::Layer* icons = LStageBuffIconView::CreateVerticalBuffsView(buffs, panel);
    icons->setAnchorPoint({1, 1});
    icons->setPosition(0, 0);
    nodeBuffs->addChild(icons);
}

void CampaignScene::onEnter() {
    LScene::onEnter();
    const auto onLastCardDied = [this] {
        if (isOnLastWave()) closeQuitDialog();
    };
    const auto onBattleStarted = [this] {
        isBattleStarted = true;
        if (isQuitAllowed) btnQuit->setVisible(true);
    };
    memory()->addEventListener(events::LAST_BATTLE_CARD_DIE, onLastCardDied, this);
    viewBattle()->addEventListener(events::START_BATTLE, onBattleStarted, this);
}

void CampaignScene::onEnterTransitionFinished() {
    LScene::onEnterTransitionFinished();
    if (guide::isDone(NEWBIE_OPENING) && !guide::isDone(NEWBIE_SECOND_STAGE))
        ReyunTracker::sharedInstance()->setEvent("zhandouyindao");
    lutils::clear_cache();
    if (isWorldBossFight) return enterWorldBossFight();
    if (!memory()->curStage() || !memory()->ongoingCampaign()) return;

    engine::Sprite* background = viewBattle()->spriteBg();
    mlib::change_sprite_frame(background, memory()->curStage()->getMap());
    background->setPosition(getBgPosition(0));
    if (const LUserOngoingCampaign* run = memory()->ongoingCampaign(); run->campaign() != 0 && run->enemy() != 0)
        background->setPosition(getBgPosition(run->enemy()));

    btnQuit->setVisible(false);
    createGoEffect();
    showGo(false);
    showAutoMoveBtnEff();
    mlib::set_lock_screen(false);
    layerAutoGo->setZOrder(spriteGo->zOrder() + 2);
    fight();
    reloadData();
}

void CampaignScene::onExit() {
    closeQuitDialog();
    memory()->removeEventListenerFor(this);
    memory()->shouldFixStageOffset(!isFirstClear);
    memory()->worldBossOwner(0);
    if (clearsGrowthContexts) {
        memory()->equipGrowthViewContext(nullptr);
        memory()->evolveEntryViewContext(nullptr);
    }
    mlib::set_lock_screen(true);
    // A failure between two waves leads out of the scene at the battle's speed.
    lutils::set_campaign_battle_speed(1);
    stopAllActions();
    LScene::onExit();
}

void CampaignScene::createGoEffect() {
    constexpr const char* EFFECT = "eff_battle_go";
    constexpr int FRAMES_PER_SECOND = 8;
    auto* arrows = lutils::animate_sheet(EFFECT, FRAMES_PER_SECOND);
    spriteGo = lutils::get_sprite_for_animation(EFFECT, 2, 0);
    spriteGo->setPosition(lblGo->position());
    spriteGo->runAction(repeatForever(arrows));
    lblGo->parent()->addChild(spriteGo, -1);
    lblGo->runAction(repeatForever(sequence(fadeOut(0), fadeIn(0.5f), delay(13 / 12.f), fadeOut(1 / 3.f))));
}

void CampaignScene::showGo(bool show) {
    btnGo->setVisible(show);
    spriteGo->setVisible(show);
    lblGo->setVisible(show);
}

void CampaignScene::reloadData() {
    const LUserOngoingCampaign* run = memory()->ongoingCampaign();
    if (!run) return;
    lblLoot->setText(std::to_string(run->cards() + run->equips() + run->props()));
    lblCoins->setText(std::to_string(run->coin()));
}

void CampaignScene::onGoTapped() {
    btnGo->setVisible(false);
    goOn();
}

// ---- Auto-move ----

void CampaignScene::onAutoMoveTapped() {
    memory()->isAutoMove(!memory()->isAutoMove());
    memory()->save();
    isAutoMoveTipForced = false;
    showAutoMoveBtnEff();
    if (btnGo->isVisible()) onGoTapped();
}

void CampaignScene::showAutoMoveBtnEff() {
    spriteAutoMove->setVisible(!memory()->isAutoMove());
    spriteAutoMoveP->setVisible(memory()->isAutoMove());
}

void CampaignScene::showAutoMoveTipEff() {
    const bool shows = memory()->isAutoMove() || isAutoMoveTipForced;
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

/// The first clear of a stage that the guide depends on is played to its end.
bool CampaignScene::isQuitWithheld() const {
    const LStageConfigSpec* stage = memory()->curStage();
    if (!isFirstClear || !stage) return false;
    if (!campaign::isPlayedInOrder(stage->type()) && stage->type() != CAMPAIGN_ACTIVITY) return false;
    const LConfig* config = LConfig::sharedInstance();
    return campaign::isStage(stage, config->openStageAuto()) ||
           campaign::isStage(stage, config->openStage5cardsDuel()) ||
           lutils::find_camp_reward_conversation(stage->campaign(), stage->stage()) != CONVERSATION_NONE;
}

void CampaignScene::updateQuitVisible(unsigned round) {
    isQuitAllowed = viewBattle()->battleType() == BATTLE_CAMPAIGN && !isQuitWithheld() &&
                    memory()->shouldShowQuitForCurStage(round);
    btnQuit->setVisible(isQuitAllowed && isBattleStarted);
}

void CampaignScene::onQuitTapped() {
    const auto onAnswer = [self = Weak(this)](const std::string& button) {
        if (!self) return;
        self->quitAlert = nullptr;
        if (button != LAlertView::BUTTON1) self->doQuitCampaign();
    };
    quitAlert =
        LAlertView::ShowAlert(tr("离开将视为本关失败，是否确认离开?"), "", tr("取消"), tr("确定(OK)"), onAnswer);
}

void CampaignScene::closeQuitDialog() {
    if (quitAlert) mlib::MScreenManager::closePopup(quitAlert);
    quitAlert = nullptr;
}

void CampaignScene::doQuitCampaign() {
    isQuitCommitted = true;
    auto* request = LMessageCenter::SharedInstance()->commitCampaign(true);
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
    request->onAnyFailure([self = Ref(this)](LHttpResponse& reply) { self->onQuitFailed(reply); });
    request->send();
}

void CampaignScene::onQuitFailed(LHttpResponse& reply) {
    if (campaign::offerRetry(reply, [self = Ref(this)] { self->doQuitCampaign(); })) return;
    // The run goes on, so the end of its fight counts after all.
    isQuitCommitted = false;
    if (std::exchange(hasFightEndedDuringQuit, false)) onFightEnded();
}
