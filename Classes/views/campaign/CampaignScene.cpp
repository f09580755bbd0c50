/*
 * Runs the fight of a campaign stage or against a world boss, as LMemory says: a worldBossOwner
 * other than 0 means the boss, otherwise the current stage and the ongoing run are needed, with
 * the stage set before the scene is created. Loading prepares controls and conversations, entering
 * adds further listeners, and the fight is entered after the transition. From then on the battle
 * view's events refresh the rewards and decide when the player may quit. Leaving resets the state
 * in LMemory that would otherwise affect the next fight.
 */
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
#include "Classes/views/common/LGeneralRewardView.h"
#include "Classes/views/stages/StageBuffViews.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "mlib/ccext/android/MUtilsAndroid.h"

using namespace engine::actions;

const LayoutLoader<CampaignScene> CampaignSceneLoader;

namespace {

constexpr int LOST_BUTTON_PRIORITY = -1;

LMemory* memory() {
    return LMemory::SharedInstance();
}

bool isOnLastWave() {
    const LUserOngoingCampaign* run = memory()->ongoingCampaign();
    const LStageConfigSpec* stage = run ? run->getStage() : nullptr;
    // Waves count from 0: of 3 legions, enemy 2 is the last, as 2 + 1 >= 3. Without a run or a
    // stage the answer is false.
    return stage && run->enemy() + 1 >= stage->legionCount();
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
    bindWaves(layout);
    layout.tap("onAutoMoveTapped", this, &CampaignScene::onAutoMoveTapped);
    layout.member("lblLoot", lblLoot);
    layout.member("lblCoins", lblCoins);
    layout.member("btnLost", btnLost);
    layout.member("viewGeneral", viewGeneral);
    layout.member("viewLost", viewLost);
    layout.member("lblFailTips", lblFailTips);
    layout.member("layerFailTips", layerFailTips);
    layout.member("layerFailTo", layerFailTo);
    layout.member("nodeBuffs", nodeBuffs);
    layout.tap("onLostTapped", this, &CampaignScene::onLostTapped);
}

void CampaignScene::onLoaded() {
    viewBattle()->addEventListener(events::FIGHT_ENDED, this, &CampaignScene::onFightEnded);
    viewBattle()->addEventListener(events::REFRESH_REWARDS, this, &CampaignScene::reloadData);
    // The event carries the round as an unsigned number at the start of its buffer. Whether
    // quitting is allowed can change from round to round.
    viewBattle()->addEventListener(
        events::BATTLE_NEXT_ROUND,
        [this](mlib::MEvent* event) { updateQuitVisible(event->buffer().seekBegin().next<unsigned>()); }, this);
    btnLost->setTouchPriority(LOST_BUTTON_PRIORITY);
    layerAutoMove->setVisible(false);
    layerAutoMoveTip->setVisible(false);
    lblLoot->setText("0");
    lblCoins->setText("0");

    // A boss fight has no auto-move, conversations or buffs, so it leaves before the stage is
    // looked at. The battle type is set first because updateQuitVisible tests it; with this type
    // the quit button stays hidden.
    if (memory()->worldBossOwner() != 0) {
        isWorldBossFight = true;
        viewBattle()->battleType(BATTLE_WORLD_BOSS);
        return updateQuitVisible(0);
    }
    // Everything below uses the current stage without checking it again.
    if (!memory()->curStage()) return;

    layerAutoMove->setVisible(lutils::checkOpenConditions(LConfig::sharedInstance()->openStageAuto()));
    spriteAutoMove->setVisible(false);
    spriteAutoMoveP->setVisible(false);
    // Comes before updateQuitVisible, which depends on the isFirstClear set here.
    chooseConversations();
    viewBattle()->addEventListener(events::PRE_BOSS, this, &CampaignScene::onPreBoss);
    updateQuitVisible(0);
    showBuffs();
}

void CampaignScene::chooseConversations() {
    const LStageConfigSpec* stage = memory()->curStage();
    // Legend stages keep the initial values of isFirstClear and conversationIds.
    if (stage->type() == CAMPAIGN_LEGEND) return;
    // Time-limited stages answer through their own pass check. Besides picking the conversations,
    // the result decides whether quitting is withheld and what onExit notes in LMemory.
    isFirstClear = stage->type() == CAMPAIGN_ACTIVITY ? !stage->isActivityPass() : stage->isOpenNotPass();
    conversationIds = isFirstClear ? stage->firstPlayConversations() : stage->replayConversations();
}

void CampaignScene::showBuffs() {
    const auto& buffs = memory()->curStage()->buffs();
    if (buffs.empty()) return;
    engine::Layer* panel = LStageBuffCellView::CreateBuffsView(buffs);
    lutils::add_adjust_background(panel, "tbg_black_s9.png");
    engine::Layer* icons = LStageBuffIconView::CreateVerticalBuffsView(buffs, panel);
    // With the top right corner as the anchor, the icons extend to the left and down from
    // nodeBuffs.
    icons->setAnchorPoint({1, 1});
    icons->setPosition(0, 0);
    nodeBuffs->addChild(icons);
}

void CampaignScene::onEnter() {
    LScene::onEnter();
    const auto onLastCardDied = [this] {
        // On earlier waves the dialog stays open, since the run goes on after this one.
        if (isOnLastWave()) closeQuitDialog();
    };
    const auto onBattleStarted = [this] {
        // The button needs both the start of the battle and the permission from updateQuitVisible.
        // They arrive by separate events, so each side notes its part and checks the other's.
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
    // Tested before the run, because a boss fight doesn't need a stage or an ongoing campaign.
    if (isWorldBossFight) return enterWorldBossFight();
    if (!memory()->curStage() || !memory()->ongoingCampaign()) return;

    enterWaves(memory()->curStage());
    // A resumed run may already have loot and coins, which replace the zeros set in onLoaded.
    reloadData();
}

void CampaignScene::onExit() {
    memory()->shouldFixStageOffset(!isFirstClear);
    // Otherwise the next CampaignScene would take the boss branch in onLoaded.
    memory()->worldBossOwner(0);
    // returnToGrowth reads these contexts, so they are dropped only when the flag says so.
    if (clearsGrowthContexts) {
        memory()->equipGrowthViewContext(nullptr);
        memory()->evolveEntryViewContext(nullptr);
    }
    // A failure between two waves leads out of the scene at the battle's speed.
    lutils::set_campaign_battle_speed(1);
    WavesScene::onExit();
}

void CampaignScene::reloadData() {
    const LUserOngoingCampaign* run = memory()->ongoingCampaign();
    if (!run) return;
    // Cards, equipment and props are counted together: 2, 1 and 3 show as 6. Coins have their own
    // label.
    lblLoot->setText(std::to_string(run->cards() + run->equips() + run->props()));
    lblCoins->setText(std::to_string(run->coin()));
}

// ---- Auto-move ----

void CampaignScene::onAutoMoveTapped() {
    // A forced tip ends with the first tap. It is cleared before the base handler runs, so that
    // showsAutoMoveTip then depends on the setting alone.
    isAutoMoveTipForced = false;
    WavesScene::onAutoMoveTapped();
}

bool CampaignScene::isAutoMoveOn() const {
    return memory()->isAutoMove();
}

void CampaignScene::isAutoMoveOn(bool on) {
    memory()->isAutoMove(on);
}

bool CampaignScene::showsAutoMoveTip() const {
    return memory()->isAutoMove() || isAutoMoveTipForced;
}

// ---- Quitting ----

/// The first clear of a stage that the guide depends on is played to its end.
bool CampaignScene::isQuitWithheld() const {
    const LStageConfigSpec* stage = memory()->curStage();
    // A stage that was cleared before can be left, whatever the guide needs.
    if (!isFirstClear || !stage) return false;
    if (!campaign::isPlayedInOrder(stage->type()) && stage->type() != CAMPAIGN_ACTIVITY) return false;
    const LConfig* config = LConfig::sharedInstance();
    // Three kinds of stage hold the player: the one named in the setting for auto-move, the one
    // named for the cards duel, and those with a reward conversation.
    return campaign::isStage(stage, config->openStageAuto()) ||
           campaign::isStage(stage, config->openStage5cardsDuel()) ||
           lutils::find_camp_reward_conversation(stage->campaign(), stage->stage()) != CONVERSATION_NONE;
}

void CampaignScene::updateQuitVisible(unsigned round) {
    // Kept in a member even while the button is hidden, because the start of the battle reads it
    // later. Round 0 stands for the state before the first round event.
    isQuitAllowed = viewBattle()->battleType() == BATTLE_CAMPAIGN && !isQuitWithheld() &&
                    memory()->shouldShowQuitForCurStage(round);
    btnQuit->setVisible(isQuitAllowed && isBattleStarted);
}

LHttpRequest* CampaignScene::createQuitRequest() {
    // Only creates the request; sending it is left to the caller.
    return LMessageCenter::SharedInstance()->commitCampaign(true);
}
