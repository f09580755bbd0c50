/*
 * Carries a run from one fight to the next: it asks the server for a wave, puts the reply on the
 * field, scrolls the background and enters the battle. The first wave passes through the auto-move
 * guide and the opening talk before it moves, while later waves move at once. A failed request
 * shows the go button again. A new player's first fight makes additional moves with talks between
 * them, counted by `newbieMoveStep`, before its battle begins.
 */
#include "Classes/views/campaign/CampaignScene.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LBattleReport.h"
#include "Classes/module/LUserOngoingCampaign.h"
#include "Classes/module/LUserWorldBossStatus.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LWorldBossSpec.h"
#include "Classes/utils/Battle.h"
#include "Classes/views/battle/LBattleCardView.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/campaign/CampaignGuide.h"
#include "Classes/views/campaign/CampaignRoutes.h"
#include "Classes/views/common/LAlertView.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MGrid.h"

using namespace engine::actions;

namespace {

constexpr unsigned short RC_VIP_EXPIRED = 20606;

/// The background of a shorter stage scrolls in as many steps all the same.
constexpr unsigned FEWEST_STEPS = 3;
/// In the first fight the card at this index joins the team only for the battle.
constexpr size_t NEWCOMER_INDEX = 1;
constexpr int STEP_OF_ROAD_TALK = 1;
constexpr float ILLUSTRATION_FADE_SECONDS = 0.5f;

LMemory* memory() {
    return LMemory::SharedInstance();
}

LUserOngoingCampaign* run() {
    return memory()->ongoingCampaign();
}

bool isFirstFight() {
    return !guide::isDone(NEWBIE_OPENING);
}

// Gives 0 both without a status and for a boss that has no row in the table.
unsigned worldBossConversation() {
    const LUserWorldBossStatus* status = memory()->worldBossStatus();
    const LWorldBossSpec* boss = status ? LWorldBossSpec::getBossById(status->bossId()) : nullptr;
    return boss ? boss->conversation() : 0;
}

}  // namespace

// A run that is won but still here has a failed commit behind it, so going on means committing
// again; another fight would be wrong.
void CampaignScene::goOn() {
    if (isRunWon) {
        showGo(false);
        return commitVictory();
    }
    fightNextWave();
}

void CampaignScene::fight() {
    // Set before the request is sent, so that it already holds when either callback runs.
    isWaveOwed = true;
    auto* center = LMessageCenter::SharedInstance();
    // Campaign 0 means that no run is open yet. A run that the server still holds has its campaign
    // set and continues with its next fight.
    auto* request = run()->campaign() == 0 ? center->startCampaign() : center->doNextFight();
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) { self->onFightReply(reply); });
    request->onAnyFailure([self = Ref(this)](LHttpResponse& reply) { self->onFightFailed(reply); });
    request->send();
}

void CampaignScene::onFightReply(LHttpResponse& reply) {
    // The wave has to be taken over before the lines below, which read the battle type and the
    // attackers from the field.
    reloadData();
    takeWave(reply);
    updateQuitVisible(0);

    LBattleView* field = viewBattle();

    // The reply itself tells that this wave is a world boss; from then on the run can no longer be
    // quit.
    if (reply["worldboss"]) {
        closeQuitDialog();
        btnQuit->setVisible(false);
        isQuitAllowed = false;
        field->isEncounterWorldBossInCamp(true);
    }
    // Stays hidden during the walk; onMoveEnded() fades the card in once the battle is entered.
    if (isFirstFight()) field->attackerViews()[NEWCOMER_INDEX]->setVisible(false);

    // A boss met in the first wave has its figures kept too, for its result.
    if (run()->enemy() == 0 && field->battleType() == BATTLE_WORLD_BOSS)
        keepWorldBossResults(reply, memory()->worldBossStatus());
    if (run()->enemy() != 0) {
        keepWorldBossResults(reply, memory()->worldBossStatus());
        // From the second wave on, also when a held run is resumed, there is neither guide nor
        // opening talk.
        moveToNextFight();
    } else if (!guideAutoMoveIfNeed()) {
        // Reached only when no guide talk was opened, because the end of that talk calls this
        // itself.
        showConverPreStage();
    }
}

void CampaignScene::onFightFailed(LHttpResponse& reply) {
    if (reply.returnCode() == RC_VIP_EXPIRED) {
        // The alert below explains this code in its own words, so the reply is marked as handled.
        reply.isErrorHandled(true);
        LAlertView::ShowAlertTextWithHighestPriority(mlib::tr("您的VIP已到期，请续费后再来！"), [](const std::string&) {
            campaign::showEntryAndStages(memory()->curStage()->getCampaign());
        });
    }
    campaign::rebootIfServerIsDown(reply);
    showGo(true);
}

Point CampaignScene::getBgPosition(unsigned step) {
    unsigned count = isWorldBossFight ? FEWEST_STEPS : memory()->curStage()->legionCount();
    if (count < FEWEST_STEPS) {
        // A stage of 2 legions is treated as the last part of a way of 3: step 0 becomes 0 + 3 - 2
        // = 1, and step 1 becomes 2. The first fight ignores the given step and counts calls
        // instead, from 0 on, so a second call for the same move would skip a step.
        step = isFirstFight() ? ++newbieMoveStep : step + FEWEST_STEPS - count;
        count = FEWEST_STEPS;
    }
    return scrollPosition(count, step);
}

bool CampaignScene::guideAutoMoveIfNeed() {
    if (!isFirstClear || !campaign::isStage(memory()->curStage(), LConfig::sharedInstance()->openStageAuto()))
        return false;
    layerAutoMove->setVisible(true);
    // Switched off first, so that the player is the one who turns it on.
    memory()->isAutoMove(false);
    showAutoMoveBtnEff();
    const auto whenTold = [this] {
        isAutoMoveTipForced = true;
        showConverPreStage();
    };
    // The result tells the caller whether whenTold will continue the scene.
    return campaign::talk(campaign::TALK_AUTO_MOVE, this, whenTold, btnAutoMove);
}

void CampaignScene::showConverPreStage() {
    campaign::talkInBattleThen(conversationIds[LStageConfigSpec::PRE_STAGE], this, [this] { moveToNextFight(); });
}

void CampaignScene::onMoveEnded() {
    viewBattle()->stop();
    layerAutoMoveTip->setVisible(false);
    // With the counter at 1 the talk on the road follows, at 0 or 2 the illustration, and at 3 the
    // battle. An untouched counter of -1 turns into a huge unsigned value and goes straight to the
    // battle too.
    if (isFirstFight() && static_cast<unsigned>(newbieMoveStep) < FEWEST_STEPS) {
        if (newbieMoveStep != STEP_OF_ROAD_TALK) return showFirstFightBanner();
        return campaign::talkInBattleThen(campaign::TALK_ON_THE_ROAD, this, [this] { doMoveToNextFight(false); });
    }

    viewBattle()->enterBattle();
    if (isFirstFight()) {
        LBattleCardView* newcomer = viewBattle()->attackerViews()[NEWCOMER_INDEX];
        // An empty place in the team must not appear as a card.
        newcomer->setVisible(newcomer->isOccupied());
        newcomer->runAction(fadeIn(1));
    }
}

void CampaignScene::showFirstFightBanner() {
    auto* illustration = engine::Sprite::create("misc_newbie_illustration.jpg");
    illustration->setPosition(contentCenter());
    illustration->setOpacity(0);
    addChild(illustration);

    const auto walkOn = [this, illustration] {
        illustration->runAction(sequence(fadeOut(ILLUSTRATION_FADE_SECONDS), removeSelf()));
        // The walk starts together with the fade-out and doesn't wait for it; the illustration
        // removes itself.
        doMoveToNextFight(false);
    };
    const auto tell = [this, walkOn] { campaign::talkInBattleThen(campaign::TALK_LANTERN_GOES_OUT, this, walkOn); };
    illustration->runAction(sequence(fadeIn(ILLUSTRATION_FADE_SECONDS), call(tell)));
}

void CampaignScene::onPreBoss() {
    // The boss's title may still have been on its way in when the player quit.
    if (viewBattle()->isStopAction()) return;
    // Asks the field and not `isWorldBossFight`, since a world boss can also turn up as a wave of
    // a campaign.
    const unsigned conversation = viewBattle()->battleType() == BATTLE_WORLD_BOSS
                                      ? worldBossConversation()
                                      : conversationIds[LStageConfigSpec::PRE_BOSS];
    const auto whenTold = [this] {
        lutils::restore_battle_speed();
        viewBattle()->isContinue(true);
        viewBattle()->startBattle();
    };
    const bool isTalking = campaign::talk(conversation, this, whenTold);
    // While a talk is open the battle is held and runs at speed 1; whenTold restores the speed,
    // lifts the hold and starts the fight.
    viewBattle()->isContinue(!isTalking);
    if (isTalking) lutils::set_campaign_battle_speed(1);
}
