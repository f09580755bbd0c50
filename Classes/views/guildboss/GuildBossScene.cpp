/*
 * Runs one attack on the guild's boss and shows its outcome. Once the entering transition is over,
 * the scene sends the fight request; a good reply fills the battle view and starts the fight,
 * while a failure leads to a retry or back to the shrine. When the battle view reports the end,
 * the scene copies the boss, rewards, renown and damage into a result view made at load time,
 * which plays its banner and then shows the victory or the defeat panel. The boss is read from
 * LMemory's current selection throughout, so it must be selected before the scene opens.
 */
#include "Classes/views/guildboss/GuildBossScene.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuildBossStatus.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LGuildBossSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/utils/Transitions.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LGeneralRewardView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LRewardView.h"
#include "Classes/views/worldboss/WorldBossRules.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;

const LayoutLoader<GuildBossScene> GuildBossSceneLoader;
const LayoutLoader<LGuildBossRewardView> LGuildBossRewardViewLoader;

namespace {

// The two refusals that get an alert of their own; apart from a network error, other codes take
// the default branch of onAttackFailed.
constexpr unsigned short RC_BOSS_KILLED = 24601;
constexpr unsigned short RC_BOSS_ESCAPED = 24602;
constexpr float TICK_SECONDS = 1.0f;
constexpr float TAP_GUARD_SECONDS = 0.3f;
constexpr char NO_TIME_LEFT[] = "00:00:00";
/// A boss without a row of the table is fought on the first land.
constexpr unsigned DEFAULT_MAP = 1;

LMemory* memory() {
    return LMemory::SharedInstance();
}

/// The table's row of the boss being fought, or null.
LGuildBossSpec* bossRow() {
    const LGuildBossStatus* boss = memory()->selectGuildBoss();
    return boss ? LGuildBossSpec::GetBoss(boss->family(), boss->level()) : nullptr;
}

void openShrine() {
    MainScene::switchToStage(STAGE_GUILD);
    MainScene::pushTab(TAB_GUILD_SHRINE, nullptr, true, false);
}

// The player's own record against the boss. Without a boss or a profile a blank record of four
// zeros stands in, so that the caller can index it without a check.
LGuildBossStatus::Record ownRecord(const LGuildBossStatus* boss) {
    const LUser* player = memory()->hostProfile();
    return boss && player ? boss->getAtkRecord(player->userId()) : LGuildBossStatus::Record(4, 0);
}

}  // namespace

// ---- The fight ----

Scene* GuildBossScene::scene() {
    return Scene::create(createWithCCB(winSize()));
}

void GuildBossScene::bind(Bindings& layout) {
    layout.member("viewBattle", viewBattle);
    layout.member("lblRenown", lblRenown);
}

void GuildBossScene::onLoaded() {
    viewBattle()->addEventListener(events::REFRESH_REWARDS, [this] { reloadData(); });
    // The count lives in LMemory and outlasts the scene, so what an earlier fight left there is
    // cleared first.
    memory()->battleDropRenown(0);
    lblRenown()->setVisible(false);
    result = LGuildBossRewardView::createWithCCB(winSize());
    viewBattle()->prefetchForTheEnd(result);
}

void GuildBossScene::onEnter() {
    BattleHostScene::onEnter();
    viewBattle()->addEventListener(events::FIGHT_ENDED, this, &GuildBossScene::onFightEnded);
    const LGuildBossSpec* row = bossRow();
    showMap(std::to_string(row ? row->map() : DEFAULT_MAP));
    // The boss's lair is seen from where the fight is fought: the dash does not scroll it.
    viewBattle()->spriteBg()->setPosition(getBgPosition(2));
}

void GuildBossScene::onEnterTransitionFinished() {
    BattleHostScene::onEnterTransitionFinished();
    reloadData();
    lutils::clear_cache();
    attack();
}

void GuildBossScene::reloadData() {
    lblRenown()->setVisible(true);
    lblRenown()->setText(std::to_string(memory()->battleDropRenown()));
}

LHttpRequest* GuildBossScene::createFightRequest() {
    const LGuildBossStatus* boss = memory()->selectGuildBoss();
    // No fight without the boss's status.
    return boss ? LMessageCenter::SharedInstance()->fightGuildBoss(boss->altar()) : nullptr;
}

// Sends the attack, the first time and again on a retry. Each callback holds a Ref, which keeps
// the scene alive until the reply, and isRunning drops a reply that comes after the scene has been
// left.
void GuildBossScene::attack() {
    LHttpRequest* request = createFightRequest();
    if (!request) return leave();
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        if (self->isRunning()) self->onFightReply(reply);
    });
    request->onAnyFailure([self = Ref(this)](LHttpResponse& reply) {
        if (self->isRunning()) self->onAttackFailed(reply);
    });
    request->send();
}

// A branch with its own alert marks the error as handled, so that the common alert does not come
// as well; the default branch leaves it unmarked for that reason.
void GuildBossScene::onAttackFailed(LHttpResponse& reply) {
    const auto toShrine = [](const std::string&) { openShrine(); };
    switch (reply.returnCode()) {
        case RC_NETWORK_ERROR:
            reply.isErrorHandled(true);
            // The callback ignores which key it is given, so any answer that reaches it sends the
            // attack again for the same selected boss.
            LAlertView::ShowAlert(mlib::tr("网络错误，请重试！"), "", mlib::tr("重试"), "",
                                  [self = Ref(this)](const std::string&) { self->attack(); });
            return;
        case RC_BOSS_KILLED: {
            reply.isErrorHandled(true);
            const LGuildBossSpec* row = bossRow();
            LAlertView::ShowAlertTextWithHighestPriority(mlib::trf("%s已经被击杀了", row ? row->name() : ""), toShrine);
            return;
        }
        case RC_BOSS_ESCAPED:
            reply.isErrorHandled(true);
            LAlertView::ShowAlertTextWithHighestPriority(
                mlib::tr("由于太久没有被击败，Gorrath已经回归vimra状态，请再次召唤Gorrath吧！"), toShrine);
            return;
        default:
            // The common alert explains, over the shrine, since nothing here can go on.
            director().setTimeScale(1);
            leave();
    }
}

void GuildBossScene::onFightReply(LHttpResponse& reply) {
    LUser* player = memory()->hostProfile();
    // Read before handleRewards, which adds the drop to the profile once more. With 540 that
    // already includes a drop of 40, the profile would go to 580, and the line after it puts back
    // 540.
    const unsigned renownBefore = player->renown();
    rewards(memory()->handleRewards(reply["rewards"], false));
    // The reply's profile has the renown already.
    player->renown(renownBefore);
    // Kept for the result, because the running count in LMemory is set back to zero when the fight
    // ends.
    renownGot = reply["renown"].asUInt();
    // The boss's own skeleton, before the units are made.
    if (const LGuildBossStatus* boss = memory()->selectGuildBoss())
        viewBattle()->guildBossSpineName("battle_guild_boss_" + std::to_string(boss->family()));
    takeFight(reply);
    viewBattle()->initSpiritFuryBar();
    enterField(viewBattle()->spriteBg());
}

void GuildBossScene::leave() {
    openShrine();
}

void GuildBossScene::onFightEnded() {
    memory()->battleDropRenown(0);
    LGuildBossStatus* boss = memory()->selectGuildBoss();
    // The damage figures come from the selected boss's status, not from the battle view, and are
    // both 0 when there is no boss or profile.
    const LGuildBossStatus::Record record = ownRecord(boss);
    result->boss(boss);
    result->rewards(rewards());
    result->won(hasWon());
    result->renown(renownGot);
    result->damage(record[LGuildBossStatus::LAST_DAMAGE]);
    result->totalDamage(record[LGuildBossStatus::TOTAL_DAMAGE]);
    showResult(result);
}

// ---- The result ----

void LGuildBossRewardView::bind(Bindings& layout) {
    layout.member("btnClose", btnClose);
    layout.member("viewGeneral", viewGeneral);
    layout.member("viewVictory", viewVictory);
    layout.member("lblRenownV", lblRenownV);
    layout.member("lblDamageV", lblDamageV);
    layout.member("lblTotalDmgV", lblTotalDmgV);
    layout.member("viewReward", viewReward);
    layout.member("viewDefeat", viewDefeat);
    layout.member("lblRenown", lblRenown);
    layout.member("lblDamage", lblDamage);
    layout.member("lblTotalDmg", lblTotalDmg);
    layout.member("lblHpLeft", lblHpLeft);
    layout.member("lblLeftTime", lblLeftTime);
    layout.tap("onCloseTapped", this, &LGuildBossRewardView::onCloseTapped);
}

void LGuildBossRewardView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    mlib::MScreenManager::refreshPriorityForPopup(this);
    // Fills the labels and hides both panels before the banner starts, so that only the banner is
    // seen until its time is up.
    reloadData();
    // showEff gives the banner's length in seconds, and the right panel appears after that delay.
    const float banner = viewGeneral->showEff(won());
    runAction(actions::sequence(actions::delay(banner), actions::call([this] {
                                    if (won()) return viewVictory->setVisible(true);
                                    viewDefeat->setVisible(true);
                                    // Fills the label at once, since the first tick comes a second
                                    // later. If the time is already up, this call unschedules a
                                    // tick that is not yet there, and the first real tick then
                                    // stops itself.
                                    countDown();
                                    schedule(&LGuildBossRewardView::tick, TICK_SECONDS);
                                })));
}

void LGuildBossRewardView::reloadData() {
    viewVictory->setVisible(false);
    viewDefeat->setVisible(false);
    if (won()) {
        lblRenownV->setText(std::to_string(renown()));
        lblDamageV->setText(std::to_string(damage()));
        lblTotalDmgV->setText(std::to_string(totalDamage()));
        // The labels are already filled at this point, so a victory without a reward list only
        // leaves the grid untouched.
        if (!rewards()) return;
        // Renown has its own label and experience is left out, so a list of renown, experience and
        // two items fills two cells.
        auto shown = Array<LReward>::create();
        for (LReward* reward : rewards())
            if (reward->type() != LReward::Renown && reward->type() != LReward::Exp) shown.add(reward);
        viewReward->grid()->padding(0);
        viewReward->data(shown);
        viewReward->centreRows();
        return;
    }
    lblRenown->setText(std::to_string(renown()));
    lblDamage->setText(std::to_string(damage()));
    lblTotalDmg->setText(std::to_string(totalDamage()));
    // Without a boss both figures fall back to 0 and the label is still written.
    const long long hpLeft = boss() ? boss()->hpLeft() : 0;
    const long long hpMax = boss() ? boss()->hpMax() : 0;
    lblHpLeft->setText(std::to_string(hpLeft) + "/" + std::to_string(hpMax) + "(" +
                       std::to_string(worldboss::hpPercent(hpLeft, hpMax)) + "%)");
}

void LGuildBossRewardView::tick(float) {
    countDown();
}

void LGuildBossRewardView::countDown() {
    // The end time is made signed before the subtraction, so a past moment comes out negative: 100
    // minus 103 gives -3 and not a huge unsigned number.
    const long long left = boss() ? static_cast<long long>(boss()->endTime()) - memory()->serverTime() : 0;
    if (left > 0) return lblLeftTime->setText(lutils::format_count_down_1(static_cast<unsigned>(left), false));
    lblLeftTime->setText(NO_TIME_LEFT);
    // Nothing is left to count, so the timer ends with the label at its zero text.
    unschedule(&LGuildBossRewardView::tick);
}

void LGuildBossRewardView::onCloseTapped() {
    // Taps are blocked for 0.3 s, so that a quick second tap does not start another scene change.
    lutils::disable_fullscreen(TAP_GUARD_SECONDS);
    // The shrine is opened from the callback and not here, because its tab belongs to the main
    // scene that the transition brings in.
    lutils::replace_scene_with_transition<MainScene>([] { openShrine(); });
}
