/*
 * Plays the fights of one run and settles it with the server, then leads back to the home stage.
 * The overrides here fill in the steps of the base scene: fight asks for a battle, onMoveEnded
 * enters it, and onFightEnded chooses between another wave and the commit. A successful commit
 * ends in showWin or showLost, while a failed one can be parked in owedCommit until goOn sends it
 * again. The run and its stage are read afresh from LMemory at every step, so both must exist
 * before the waves begin.
 */
#include "Classes/views/dreamland/DreamlandCampaignScene.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserOngoingCampaign.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/Battle.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/Transitions.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/campaign/CampaignRoutes.h"
#include "Classes/views/dreamland/DreamlandFetch.h"
#include "Classes/views/dreamland/LDreamlandCampaignRewardView.h"
#include "Classes/views/home/MainScene.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/android/MUtilsAndroid.h"

using namespace engine::actions;

const LayoutLoader<DreamlandCampaignScene> DreamlandCampaignSceneLoader;

namespace {

constexpr int PASS_BUTTON_PRIORITY = -1;
constexpr float PASS_BLOCK_SECONDS = 0.5f;

LMemory* memory() {
    return LMemory::SharedInstance();
}

// May be null. onEnterTransitionFinished checks it, and the stage, before the waves begin; the
// steps after that use both without another check.
LUserOngoingCampaign* run() {
    return memory()->ongoingCampaign();
}

LStageConfigSpec* stage() {
    return memory()->curDreamlandStageSpec();
}

void switchToStagesOrEntry(bool isOpen) {
    MainScene::switchTab(isOpen ? TAB_DREAMLAND_STAGES : TAB_DREAMLAND, nullptr, true);
}

/// Back on the home stage, to the dreamland's stages while it is open and to the entry once it has closed.
void returnToDreamland() {
    MainScene::switchToStage(STAGE_HOME);
    const LCampaignConfigSpec* campaign = memory()->curDreamlandCampaignSpec();
    // With no current campaign the id is 0, and the open check below is made with that.
    const unsigned campaignId = campaign ? campaign->campaign_id() : 0;
    // While the list of open campaigns has not timed out, the tab is chosen at once. After a
    // timeout the choice waits for a successful fetch, so that it rests on the new list.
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
    bindWaves(layout);
    layout.tap("onAutoMoveTapped", this, &DreamlandCampaignScene::onAutoMoveTapped);
    layout.member("btnPass", btnPass);
    layout.member("viewReward", viewReward);
    layout.member("layerSettlement", layerSettlement);
    layout.tap("onPassTapped", this, &DreamlandCampaignScene::onPassTapped);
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
    // What the end of the run shows, decoded while the last blow falls.
    viewBattle()->prefetchForTheEnd(layerSettlement);
    // The scene is left by its own button; the panel's stays disabled, and out of sight.
    viewReward()->btnClose()->setVisible(false);
}

void DreamlandCampaignScene::onEnter() {
    LScene::onEnter();
    viewBattle()->addEventListener(
        events::START_BATTLE, [this] { btnQuit->setVisible(true); }, this);
}

// The waves start after the transition, not in onEnter, and not at all when the stage or the run
// is missing.
void DreamlandCampaignScene::onEnterTransitionFinished() {
    LScene::onEnterTransitionFinished();
    if (!stage() || !run()) return;
    enterWaves(stage());
}

void DreamlandCampaignScene::onExit() {
    memory()->isInDreamlandCampaign(false);
    WavesScene::onExit();
}

// ---- From one fight to the next ----

void DreamlandCampaignScene::goOn() {
    // This tests whether a commit is owed, not its value: a lost run owes false and must be sent
    // too. The exchange empties the field before sending, so a commit that succeeds leaves no debt
    // behind, and one that fails again is noted anew by onCommitFailed.
    if (owedCommit) {
        showGo(false);
        return commitCampaign(*std::exchange(owedCommit, std::nullopt));
    }
    fightNextWave();
}

void DreamlandCampaignScene::fight() {
    isWaveOwed = true;
    auto* center = LMessageCenter::SharedInstance();
    // Campaign 0 in the run means that nothing has been started yet. Any other number continues
    // the run already held, as when the scene is opened on an unfinished one.
    const bool isStart = run()->campaign() == 0;
    auto* request = isStart ? center->startDreamlandCampaign() : center->doDreamlandNextFight();
    request->onSuccess([self = Ref(this), isStart](LHttpResponse& reply) {
        // A closed dreamland gives no battle; its request has sent the player back to the entry already.
        if (isStart && !reply["campaign_open"].asBool()) return;
        self->onFightReply(reply);
    });
    // Bringing the go button back lets the player ask for the battle again. The Ref keeps the
    // scene alive until the request has ended.
    request->onAnyFailure([self = Ref(this)] { self->showGo(true); });
    request->send();
}

void DreamlandCampaignScene::onFightReply(LHttpResponse& reply) {
    takeWave(reply);
    moveToNextFight();
}

Point DreamlandCampaignScene::getBgPosition(unsigned step) {
    // A stage without legions counts as one, so that scrollPosition is never given a count of 0.
    return scrollPosition(std::max(stage()->legionCount(), 1u), step);
}

void DreamlandCampaignScene::onMoveEnded() {
    viewBattle()->stop();
    layerAutoMoveTip->setVisible(false);
    viewBattle()->enterBattle();
}

// ---- Auto-move and quitting ----

bool DreamlandCampaignScene::isAutoMoveOn() const {
    return memory()->isDreamlandAutoMove();
}

void DreamlandCampaignScene::isAutoMoveOn(bool on) {
    memory()->isDreamlandAutoMove(on);
}

// The same commit as at the end of a run, told apart by its argument: true for quitting, false in
// commitCampaign.
LHttpRequest* DreamlandCampaignScene::createQuitRequest() {
    return LMessageCenter::SharedInstance()->commitDreamlandCampaign(true);
}

// ---- The end of the run ----

void DreamlandCampaignScene::onFightEnded() {
    // When the base scene holds the end of the fight back, nothing may be decided or committed
    // here yet.
    if (holdsFightEnd()) return;
    // Defeat is tested first, so that losing to the last legion is not taken for a win.
    if (run()->isLost()) {
        closeQuitDialog();
        commitCampaign(false);
    } else if (run()->enemy() + 1 >= stage()->legionCount()) {
        // The enemy index counts from 0. With 3 legions, index 1 gives 2, which is below 3 and
        // leads to another wave; index 2 gives 3 and wins the run.
        closeQuitDialog();
        btnQuit->setVisible(false);
        commitCampaign(true);
    } else {
        awaitNextWave();
    }
}

void DreamlandCampaignScene::commitCampaign(bool isWin) {
    closeQuitDialog();
    // The stage is taken from the run before the request goes out, and for a win only.
    if (isWin) stageBegin(run()->getStage());
    auto* request = LMessageCenter::SharedInstance()->commitDreamlandCampaign(false);
    request->onSuccess([self = Ref(this), isWin](LHttpResponse& reply) {
        if (!isWin) return self->showLost();
        self->rewards(reply.contextArray<LReward>());
        self->showWin();
    });
    // The outcome travels with the callback, because a repeated commit needs it again to choose
    // between showWin and showLost.
    request->onAnyFailure([self = Ref(this), isWin](LHttpResponse& reply) { self->onCommitFailed(reply, isWin); });
    request->send();
}

void DreamlandCampaignScene::onCommitFailed(LHttpResponse& reply, bool isWin) {
    // A true answer means that the retry offer has taken over, and its callback commits with the
    // same outcome. Otherwise the outcome is parked for goOn.
    if (campaign::offerRetry(reply, [self = Ref(this), isWin] { self->commitCampaign(isWin); })) return;
    // Below the default alert the go button commits once more, so that the run never has to be left unsettled.
    owedCommit = isWin;
    showGo(true);
}

void DreamlandCampaignScene::showSettlement() {
    // Common to both outcomes: the battle's speed goes back to 1 and its button is disabled, the
    // music stops before the result's sound is played, and the way out opens together with the
    // panel.
    viewBattle()->btnSpeed()->setEnabled(false);
    lutils::set_campaign_battle_speed(1);
    LAudio::stopAllMusic();
    btnPass->setEnabled(true);
    layerSettlement->setVisible(true);
}

void DreamlandCampaignScene::showWin() {
    showSettlement();
    // The coins are filled in before the effect starts, so the panel never appears with an old
    // number. showLost has no rewards to fill in.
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
    // Blocking the screen and disabling the button keep a second tap from starting another
    // transition. The choice of tab is handed over as a callback, since it needs the main scene.
    lutils::disable_fullscreen(PASS_BLOCK_SECONDS);
    btnPass->setEnabled(false);
    lutils::replace_scene_with_transition<MainScene>(returnToDreamland);
}
