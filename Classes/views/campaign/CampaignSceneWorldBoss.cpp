// An attack on a world boss: one fight, asked for as soon as the scene stands, and its result.
#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LBattleReport.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserOngoingCampaign.h"
#include "Classes/module/LUserWorldBossStatus.h"
#include "Classes/network/LHttpErrorHandler.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LWorldBossLevelSpec.h"
#include "Classes/specs/LWorldBossSpec.h"
#include "Classes/utils/Battle.h"
#include "Classes/utils/Transitions.h"
#include "Classes/views/battle/FightReply.h"
#include "Classes/views/battle/LBattleMoveParam.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/campaign/CampaignRoutes.h"
#include "Classes/views/campaign/CampaignScene.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/worldboss/LWorldBossRewardView.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine::actions;

namespace {

constexpr unsigned short RC_NO_ATTACKS_LEFT = 21901;
constexpr unsigned short RC_BOSS_KILLED = 21902;
constexpr unsigned short RC_BOSS_GONE = 21904;
/// The attack starts two thirds up the background and dashes to its top.
constexpr unsigned START_STEP = 2;
// In a world boss fight getBgPosition() counts 3 steps and shifts none of them, so 2 and 3 are
// used as they stand.
constexpr unsigned TOP_STEP = 3;

LMemory* memory() {
    return LMemory::SharedInstance();
}

/// After a refused attack: the owner's hub, or the friends who asked for help.
void backToMainScene() {
    const bool isOwnBoss = memory()->worldBossOwner() == memory()->hostProfile()->userId();
    // The home stage has to be in place before a tab is pushed onto it.
    MainScene::switchToStage(STAGE_HOME);
    MainScene::pushTab(isOwnBoss ? TAB_WORLD_BOSS : TAB_FRIEND_ASK_FOR_HELP);
}

// A null result means that the code has no text of its own, and the caller then leaves through the
// general error handler. The texts found here are passed to mlib::tr() before they are shown.
const char* refusalText(unsigned short code) {
    switch (code) {
        case RC_BOSS_KILLED: return "BOSS已经被击杀了，请点击确定返回。";
        case RC_BOSS_GONE: return "由于太久没有被击败，BOSS已经回归老巢休整了，请下次再来吧！";
        case RC_NO_ATTACKS_LEFT: return "您的攻击次数已经用完，请点击确定返回。";
        default: return nullptr;
    }
}

}  // namespace

void CampaignScene::enterWorldBossFight() {
    // The attack starts by itself, so there is nothing for the player to set off.
    btnGo->setVisible(false);
    lblGo->setVisible(false);
    const LUserWorldBossStatus* status = memory()->worldBossStatus();
    const LWorldBossSpec* boss = status ? status->bossSpec() : nullptr;
    engine::Sprite* background = viewBattle()->spriteBg();
    // A boss without a row in the table is fought on the first land.
    mlib::change_sprite_frame(background, "campaign/" + std::to_string(boss ? boss->map() : 1) + ".jpg");
    // Relies on `isWorldBossFight` being set already; without it the step would be measured
    // against the legions of the current stage.
    background->setPosition(getBgPosition(START_STEP));
    worldBossResult = LWorldBossRewardView::createWithCCB(engine::winSize());
    // The panel must exist before this call, and both come before the request, so that the
    // preparation doesn't fall into the fight.
    viewBattle()->prefetchForTheEnd(worldBossResult);
    fightForWorldBoss();
}

// Kept apart from the setup, because a retry repeats only the request and must not build the
// background and the panel again. The owner decides whose boss is attacked, the player's own or a
// friend's.
void CampaignScene::fightForWorldBoss() {
    auto* request = LMessageCenter::SharedInstance()->fightWorldBoss(memory()->worldBossOwner());
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) { self->onWorldBossFightReply(reply); });
    request->onAnyFailure([self = Ref(this)](LHttpResponse& reply) { self->onWorldBossFightFailed(reply); });
    request->send();
}

void CampaignScene::refreshWorldBossEndTime() {
    auto* request = LMessageCenter::SharedInstance()->getWorldBossStatus();
    // Both callbacks are empty: the scene doesn't wait for the answer, and neither outcome moves
    // it on.
    request->onSuccess([] {});
    request->onError([](LHttpResponse&) {});
    request->send();
}

// Replaces the former figures and doesn't add to them, so the result view shows the latest fight.
// A campaign passes the status from memory, an attack the one built from its reply. The
// contribution is kept as the server sent it and is weighted only when the fight ends.
void CampaignScene::keepWorldBossResults(LHttpResponse& reply, LUserWorldBossStatus* status) {
    rewardsForWb(memory()->handleRewards(reply["rewards"], false));
    totalCoinDropForWb = reply["battle"]["totalCoinDrop"].asUInt();
    rewardsWorldBossStatus(status);
    contributionForWb = reply["battle"]["attacker"]["contribution"].asUInt();
}

void CampaignScene::onWorldBossFightReply(LHttpResponse& reply) {
    LBattleView* field = viewBattle();
    // The field takes the fight over before its fury bar is set up and before it is moved.
    battle::takeFightReply(field, reply);
    keepWorldBossResults(reply, LUserWorldBossStatus::createWithJson(reply["worldboss"]));
    field->initSpiritFuryBar();

    auto* dash = LBattleMoveParam::createDash(getBgPosition(TOP_STEP), true);
    const float seconds = field->move(dash);
    // move() tells how long the dash takes, and the battle is entered after just that time. The
    // sequence runs on the scene itself, which is why the callback can use a plain `this`.
    runAction(sequence(delay(seconds), call([this] {
                           viewBattle()->stop();
                           viewBattle()->enterBattle();
                       })));
}

// Tries three answers in turn: a retry, an alert for the known refusals, and for the rest a change
// of scene. A retry ends the handling before the reply is marked as handled.
void CampaignScene::onWorldBossFightFailed(LHttpResponse& reply) {
    if (campaign::offerRetry(reply, [self = Ref(this)] { self->fightForWorldBoss(); })) return;
    // From here on the explanation is given by this method, either in its own alert or by the
    // explicit call to the error handler in the main scene.
    reply.isErrorHandled(true);
    if (const char* text = refusalText(reply.returnCode())) {
        LAlertView::ShowAlertTextWithHighestPriority(mlib::tr(text), [](const std::string&) { backToMainScene(); });
        return;
    }
    // Any other refusal leaves the scene, since nothing here can go on, and is explained there as everywhere else.
    const unsigned code = reply.returnCode();
    // Copied by value, because the callback runs during the change of scene, when the reply may no
    // longer exist. The code and the owner test are taken beforehand for the same callback.
    Json::Value body = reply.json().raw();
    const bool isOwnBoss = memory()->worldBossOwner() == memory()->hostProfile()->userId();
    lutils::replace_scene_with_transition<MainScene>([code, body, isOwnBoss] {
        MainScene::switchToStage(STAGE_HOME);
        MainScene::pushTab(isOwnBoss ? TAB_WORLD_BOSS : TAB_FRIEND_ASK_FOR_HELP);
        LHttpErrorHandler::handlerError(code, JsonView(body), false);
    });
}

void CampaignScene::onFightEndedForWorldBoss() {
    viewBattle()->btnSpeed()->setEnabled(false);
    lutils::set_campaign_battle_speed(1);
    const LBattleReport* report = viewBattle()->report();
    // A fight without a report counts as lost.
    const bool isWin = report && report->won();
    const LWorldBossLevelSpec* level = LWorldBossLevelSpec::getLevelSpecByLevel(memory()->hostProfile()->level());
    // A fight that the server says was a world boss's, though it was not asked for as one, makes its panel now.
    if (!worldBossResult) worldBossResult = LWorldBossRewardView::createWithCCB(engine::winSize());
    LWorldBossRewardView* result = worldBossResult;
    if (!result) return;
    result->is_win(isWin);
    result->rewards(rewardsForWb());
    result->totalCoinDrop(static_cast<int>(totalCoinDropForWb));
    // The damage is shown unweighted, while contri() below gets the weighted figure.
    result->totalDamage(contributionForWb);
    result->rewardsWorldBossStatus(rewardsWorldBossStatus());
    // The coefficient belongs to the player's level and the fraction is cut off: 0.25 times 1001
    // is 250.25 and gives 250. A level without a row counts as 0 and gives 0.
    result->contri(static_cast<unsigned>((level ? level->coefficient() : 0.0f) * contributionForWb));
    LAudio::playEffect(isWin ? AudioEffect_t::BattleWin : AudioEffect_t::BattleLose);
    // The dropped coins are already in the panel through totalCoinDrop(), and the count of the run
    // is cleared.
    if (LUserOngoingCampaign* run = memory()->ongoingCampaign()) run->coin(0);
    // Comes last, so that the panel opens with its figures complete.
    mlib::MScreenManager::popup(result);
}
