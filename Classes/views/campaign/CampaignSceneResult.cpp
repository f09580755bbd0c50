/*
 * Decides what follows when a battle stops: the world boss result, the defeat panel, the commit of
 * a won run or the wait for the next wave. A won run is committed first, and the reply then leads
 * through newly obtained cards and the closing talk to the victory view. A lost run shows its
 * panel first and is committed when the player taps it. Legend stages commit along a path of their
 * own, for both outcomes. `results` is filled along the way, from before the request until just
 * before the victory view opens, so the steps depend on their order.
 */
#include "Classes/views/campaign/CampaignScene.h"

#include "Classes/android/ReyunTracker.h"
#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LBattleReport.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserOngoingCampaign.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/utils/Advice.h"
#include "Classes/utils/Battle.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/Rewards.h"
#include "Classes/utils/Transitions.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/campaign/CampaignGuide.h"
#include "Classes/views/campaign/CampaignRoutes.h"
#include "Classes/views/campaign/LCampaignFailTo.h"
#include "Classes/views/campaign/LCampaignRewardView.h"
#include "Classes/views/cards/LNewCardObtainView.h"
#include "Classes/views/common/LGeneralRewardView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/legend/LLegendRewardView.h"
#include "engine/actions/Actions.h"
#include "mlib/ccext/MAnalysisManager.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/android/MUtilsAndroid.h"

namespace {

constexpr float AWAKE_AFTER_VICTORY_SECONDS = 60;

LMemory* memory() {
    return LMemory::SharedInstance();
}

// Reads the guide marks from the earliest on, so one victory reports one fight. It has to run
// before advanceGuide(), which changes the same marks.
void reportGuidedVictory() {
    auto* tracker = ReyunTracker::sharedInstance();
    if (!guide::isDone(NEWBIE_OPENING)) {
        MAnalysisManager::sharedInstance()->logEvent("flagFistFight.finish");
        tracker->setEvent("zhandou1end");
    } else if (!guide::isDone(NEWBIE_SECOND_STAGE)) {
        MAnalysisManager::sharedInstance()->logEvent("flagSecondFight.finish");
        tracker->setEvent("zhandou2end");
    } else if (!guide::isDone(NEWBIE_THIRD_STAGE)) {
        tracker->setEvent("zhandou3end");
    }
}

// Covers the first two guided fights only; once both marks are set a failure goes unreported here.
void reportGuidedFailure(unsigned returnCode) {
    if (guide::isDone(NEWBIE_OPENING) && guide::isDone(NEWBIE_SECOND_STAGE)) return;
    MAnalysisManager::sharedInstance()->logError(guide::isDone(NEWBIE_OPENING) ? "flagSecondFight." : "flagFistFight.",
                                                 "errorCode:" + std::to_string(returnCode));
}

// Moves the guide by one mark per committed victory: the first sets NEWBIE_OPENING, the next
// NEWBIE_SECOND_STAGE, and later ones return at once without a message to the server.
void advanceGuide() {
    if (guide::isDone(NEWBIE_SECOND_STAGE)) return;
    campaign::markGuideDone(guide::isDone(NEWBIE_OPENING) ? NEWBIE_SECOND_STAGE : NEWBIE_OPENING);
    LMessageCenter::SharedInstance()->setNewbieFlag()->sendInBackground();
}

// Needs the stage that was fought, which commitCampaign() stored in `results`. The early return
// keeps an activity stage that already counts as passed from being added and saved again.
void rememberActivityPass(const LStageConfigSpec* stage) {
    if (stage->type() != CAMPAIGN_ACTIVITY || stage->isActivityPass()) return;
    memory()->activitiesPassed().emplace_back(stage->campaign(), stage->stage());
    memory()->save();
}

// A return to growth takes precedence and ends the search. Otherwise the entry is shown even
// without a campaign spec, and the stages tab is added only for a campaign that can still be
// entered: an activity whose zone is open, or one that is not out of season.
void returnToLostCampaign() {
    if (campaign::returnToGrowth()) return;
    LCampaignConfigSpec* played = memory()->currentCampaignSpec();
    campaign::showEntry(played);
    if (!played) return;
    const bool isOpenedByZone = played->is_activity() == 1 && campaign::isZoneOpen(played->campaign_id());
    if (isOpenedByZone || !campaign::isOutOfSeason(played)) MainScene::pushTab(TAB_STAGES, played);
}

}  // namespace

void CampaignScene::onFightEnded() {
    if (holdsFightEnd()) return;
    // The world boss test comes before the tests on the run, because such a fight is judged by its
    // battle report and not by the waves of the run.
    const LUserOngoingCampaign* run = memory()->ongoingCampaign();
    if (isWorldBossFight || viewBattle()->battleType() == BATTLE_WORLD_BOSS) {
        closeQuitDialog();
        onFightEndedForWorldBoss();
    } else if (run->isLost()) {
        closeQuitDialog();
        lutils::set_campaign_battle_speed(1);
        campaign::talkThen(conversationIds[LStageConfigSpec::DEFEAT], this, [this] { showLost(); });
    } else if (run->enemy() + 1 >= memory()->curStage()->legionCount()) {
        closeQuitDialog();
        lutils::set_campaign_battle_speed(1);
        // The last wave is beaten: enemy() counts from zero, so with 3 legions enemy() == 2 gives
        // 2 + 1 >= 3, while 1 still waits for another wave. The flag stays set if the commit
        // fails, which makes goOn() commit again instead of asking for a fight.
        isRunWon = true;
        btnQuit->setVisible(false);
        commitVictory();
    } else {
        awaitNextWave();
    }
}

// Also called from goOn() after a failed commit, so it must stay repeatable.
void CampaignScene::commitVictory() {
    if (memory()->curStage()->type() == CAMPAIGN_LEGEND) return commitLegend(true);
    commitCampaign(true);
}

void CampaignScene::commitCampaign(bool isWin) {
    if (isWin) {
        reportGuidedVictory();
        // The stage of the ongoing run is preferred, with the current stage as a fallback when the
        // run has none.
        LStageConfigSpec* fought = memory()->ongoingCampaign()->getStage();
        results.stage = fought ? fought : memory()->curStage();
        // Taken from the level before the commit: a player at level 9 gets 10 here, whatever the
        // rewards do to the level afterwards.
        results.nextLevel = memory()->hostProfile()->level() + 1;
        const LUserAchievements* achievements = memory()->achievements();
        // Copies, not references: the rewards are compared with them after the reply, when the
        // live collections may already hold the new items.
        ownedCardIds = achievements->collection();
        ownedPropIds = achievements->propCollection();
        ownedMountIds = achievements->mountCollection();
    }
    auto* request = LMessageCenter::SharedInstance()->commitCampaign(false);
    if (!isWin) request->lock(btnLost.get());
    // The strong reference keeps the scene alive until the reply has been dealt with.
    request->onSuccess([self = Ref(this), isWin](LHttpResponse& reply) {
        if (isWin) return self->onVictoryCommitted(reply);
        self->doSwitchAfterCommit();
    });
    request->onAnyFailure([self = Ref(this), isWin](LHttpResponse& reply) { self->onCommitFailed(reply, isWin); });
    request->send();
}

void CampaignScene::onCommitFailed(LHttpResponse& reply, bool isWin) {
    if (isWin) reportGuidedFailure(reply.returnCode());
    // The retry repeats the commit with the same outcome. When it is offered, the go button stays
    // as it is, so there is one way to continue and not two.
    if (campaign::offerRetry(reply, [self = Ref(this), isWin] { self->commitCampaign(isWin); })) return;
    // The default alert explains; the player must still have a way to try again, as after a defeat.
    if (isWin) showGo(true);
}

// The request is the same for a victory and a defeat; isWin only shapes the view and the sound.
// The success callback needs nothing from the scene and so doesn't hold it.
void CampaignScene::commitLegend(bool isWin) {
    auto* request = LMessageCenter::SharedInstance()->commitCampaign(false);
    request->onSuccess([isWin](LHttpResponse& reply) {
        auto* view = LLegendRewardView::createWithCCB(engine::winSize());
        view->won(isWin);
        view->rewards(reply.contextArray<LReward>());
        LAudio::playEffect(isWin ? AudioEffect_t::BattleWin : AudioEffect_t::BattleLose);
        lutils::set_campaign_battle_speed(1);
        mlib::MScreenManager::popup(view);
    });
    request->onAnyFailure([self = Ref(this), isWin](LHttpResponse& reply) {
        if (!campaign::offerRetry(reply, [self, isWin] { self->commitLegend(isWin); }))
            campaign::rebootIfServerIsDown(reply);
    });
    request->send();
}

// ---- Victory ----

void CampaignScene::onVictoryCommitted(LHttpResponse& reply) {
    results.rewards = reply.contextArray<LReward>();
    results.read(reply.json());
    // Either the view of new cards continues with the talk when it closes, or the talk starts
    // here; it must not be started on both paths.
    if (!showNewCardObtainIfNeed()) showConverPostBoss();
    rememberActivityPass(results.stage);
    // Not held back by the views opened above: the mark is set while the player is still looking
    // at them.
    advanceGuide();
}

bool CampaignScene::showNewCardObtainIfNeed() {
    const auto obtains = lutils::get_new_obtains(results.rewards, ownedCardIds, ownedPropIds, ownedMountIds);
    if (obtains.empty()) return false;
    // A weak reference, so that a view that closes after the scene is gone simply ends the chain.
    LNewCardObtainView::open(obtains, [self = Weak(this)] {
        if (self) self->showConverPostBoss();
    });
    return true;
}

void CampaignScene::showConverPostBoss() {
    campaign::talkThen(conversationIds[LStageConfigSpec::POST_BOSS], this, [this] { showReward(); });
}

void CampaignScene::showReward() {
    using namespace engine::actions;
    // The victory view reads them when it closes.
    clearsGrowthContexts = false;
    runAction(sequence(delay(AWAKE_AFTER_VICTORY_SECONDS), call([] { mlib::set_lock_screen(true); })));

    // The last field to be filled: the stage and level came with the commit, the rewards with its
    // reply.
    results.isNewStage = isFirstClear;
    auto* view = LCampaignRewardView::createWithCCB(engine::winSize());
    view->results(results);
    mlib::MScreenManager::popup(view);
    LAudio::stopAllMusic();
    LAudio::playEffect(AudioEffect_t::BattleWin);
}

// ---- Defeat ----

void CampaignScene::showLost() {
    const unsigned stageType = memory()->curStage()->type();
    // A legend stage skips the panel below and commits its defeat at once.
    if (stageType == CAMPAIGN_LEGEND) return commitLegend(false);

    for (engine::Button* control : {viewBattle()->btnSpeed(), btnQuit.get(), btnAutoMove.get()})
        control->setEnabled(false);
    lutils::set_campaign_battle_speed(1);
    LAudio::stopAllMusic();
    btnLost->setEnabled(true);
    viewGeneral->showEff(false);

    // The advice panel is asked first, so it does its search for other stage types too; its answer
    // counts only where stages are played in order.
    const bool hasAdvice = layerFailTo->showLost() && campaign::isPlayedInOrder(stageType);
    layerFailTo->setVisible(hasAdvice);
    layerFailTips->setVisible(!hasAdvice);
    if (hasAdvice) {
        layerFailTo->isManualQuit(isQuitCommitted);
    } else {
        lblFailTips->setText(lutils::get_fighting_fail_tips());
    }
    viewLost->setVisible(true);
    LAudio::playEffect(AudioEffect_t::BattleLose);
}

void CampaignScene::onLostTapped() {
    lutils::disable_fullscreen(0.5f);
    // A quit has already been committed, so only the way out is left. Otherwise the tap sends the
    // defeat, and the scene leaves once that succeeds.
    if (isQuitCommitted) {
        // The scene is on its way out.
        btnLost->setEnabled(false);
        return doSwitchAfterCommit();
    }
    commitCampaign(false);
}

void CampaignScene::doSwitchAfterCommit() {
    // The scene leaves only at the end of the frame in which the way back is chosen.
    lutils::replace_scene_with_transition<MainScene>([self = Ref(this)] {
        // Must come before the way back is chosen, since that may lead to the growth view, which
        // still needs the contexts.
        self->clearsGrowthContexts = false;
        returnToLostCampaign();
    });
}
