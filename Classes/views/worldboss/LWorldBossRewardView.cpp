/*
 * Shows the outcome of a fight from figures its caller sets beforehand: the win flag, coins,
 * damage, contribution, rewards and boss status. Once the entry transition ends, reloadData hides
 * both panels and fills the one that matches the outcome, and a delayed action reveals it when the
 * banner has played. On a defeat a one-second timer keeps the boss's remaining life current until
 * it reaches zero.
 */
#include "Classes/views/worldboss/LWorldBossRewardView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserWorldBossStatus.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/utils/Transitions.h"
#include "Classes/views/common/LGeneralRewardView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LRewardView.h"
#include "Classes/views/worldboss/WorldBossRules.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;

const LayoutLoader<LWorldBossRewardView> LWorldBossRewardViewLoader;

namespace {

constexpr float TICK_SECONDS = 1.0f;
constexpr float TAP_GUARD_SECONDS = 0.3f;
constexpr char NO_TIME_LEFT[] = "00:00:00";

LMemory* memory() {
    return LMemory::SharedInstance();
}

}  // namespace

// The strings are the names by which the layout finds its members and its tap handler, so a
// renamed one must change in the .ccbi as well.
void LWorldBossRewardView::bind(Bindings& layout) {
    layout.member("viewGeneral", viewGeneral);
    layout.member("viewVictory", viewVictory);
    layout.member("lblRewardValue_V", lblRewardValue_V);
    layout.member("lblTotalHurtValue_V", lblTotalHurtValue_V);
    layout.member("lblContributionValue_V", lblContributionValue_V);
    layout.member("lblTotalHurt_V", lblTotalHurt_V);
    layout.member("lblContribution_V", lblContribution_V);
    layout.member("lblCampaignReward", lblCampaignReward);
    layout.member("viewReward", viewReward);
    layout.member("viewDefeat", viewDefeat);
    layout.member("lblRewardValue", lblRewardValue);
    layout.member("lblTotalHurtValue", lblTotalHurtValue);
    layout.member("lblContributionValue", lblContributionValue);
    layout.member("lblRemainingBloodValue", lblRemainingBloodValue);
    layout.member("lblRemainingTimeValue", lblRemainingTimeValue);
    layout.member("btnClose", btnClose);
    layout.tap("onCloseTapped", this, &LWorldBossRewardView::onCloseTapped);
}

// Replaces the array without redrawing. Set it before the entry transition ends, or call
// reloadData afterwards.
void LWorldBossRewardView::rewards(Array<LReward> newRewards) {
    if (newRewards != rewards_) rewards_ = newRewards;
}

void LWorldBossRewardView::rewardsWorldBossStatus(LUserWorldBossStatus* newStatus) {
    if (newStatus != status) status = newStatus;
}

void LWorldBossRewardView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    mlib::MScreenManager::refreshPriorityForPopup(this);
    reloadData();
    // showEff starts the banner and returns the seconds to wait before the panel may appear.
    const float banner = viewGeneral->showEff(is_win());
    // The lambda reads is_win when it fires, not now, so the flag must not change while the banner
    // plays, or the panel shown would not be the one that was filled.
    runAction(actions::sequence(actions::delay(banner),
                                actions::call([this] { (is_win() ? viewVictory : viewDefeat)->setVisible(true); })));
}

void LWorldBossRewardView::reloadData() {
    // Both panels go dark here, and only the delayed action of onEnterTransitionFinished lights
    // one up, so a call made later has to show the panel itself.
    viewVictory->setVisible(false);
    viewDefeat->setVisible(false);
    if (is_win()) return showVictory();
    showDefeat();
}

void LWorldBossRewardView::showVictory() {
    lblRewardValue_V->setText(std::to_string(totalCoinDrop()));
    lblTotalHurtValue_V->setText(std::to_string(totalDamage()));
    lblContributionValue_V->setText(std::to_string(contri()));
    // Filtering into a new array leaves rewards_ as the caller gave it. With no rewards at all the
    // grid simply receives an empty list.
    Array<LReward> shown = Array<LReward>::create();
    if (rewards_) {
        for (LReward* reward : rewards_) {
            if (reward->type() == LReward::Coin) {
                // A coin reward joins the dropped coins in one figure: 500 dropped and a reward of
                // 200 show 700. The drop is widened first so that the sum is not confined to int.
                lblRewardValue_V->setText(std::to_string(static_cast<long long>(totalCoinDrop()) + reward->value()));
            } else if (reward->type() != LReward::Exp) {
                // Coins are already in the label and experience is left out, so the grid gets
                // neither.
                shown.add(reward);
            }
        }
    }
    viewReward->grid()->padding(0);
    viewReward->data(shown);
    viewReward->centreRows();
}

void LWorldBossRewardView::showDefeat() {
    lblRewardValue->setText(std::to_string(totalCoinDrop()));
    lblTotalHurtValue->setText(std::to_string(totalDamage()));
    lblContributionValue->setText(std::to_string(contri()));
    // Without a status both figures are 0, which hpPercent turns into 0 instead of dividing by
    // zero.
    const long long hpLeft = status ? status->hpLeft() : 0;
    const long long hpMax = status ? status->hpMax() : 0;
    // The last percent sign is appended after formatting, so the format string never holds a bare
    // one. With 250 of 1000 left, the untranslated text reads "250/1000(25%)".
    lblRemainingBloodValue->setText(mlib::trf("%d/%d(%d", hpLeft, hpMax, worldboss::hpPercent(hpLeft, hpMax)) + "%)");
    remaining_time(
        status ? static_cast<int>(worldboss::lifeLeft(
                     status->discoverTime(), LConfig::sharedInstance()->worldBossLife(), memory()->serverTime()))
               : 0);
    // A boss whose time is up returns here, before any timer is scheduled.
    if (remaining_time() < 1) return lblRemainingTimeValue->setText(NO_TIME_LEFT);
    lblRemainingTimeValue->setText(lutils::format_count_down_1(remaining_time(), false));
    schedule(&LWorldBossRewardView::updatedRemainingBossTime, TICK_SECONDS);
}

void LWorldBossRewardView::updatedRemainingBossTime(float) {
    // Worked out afresh from the server's time instead of counted down, so late or skipped ticks
    // add no drift.
    remaining_time(
        status ? static_cast<int>(worldboss::lifeLeft(
                     status->discoverTime(), LConfig::sharedInstance()->worldBossLife(), memory()->serverTime()))
               : 0);
    if (remaining_time() > 0)
        return lblRemainingTimeValue->setText(lutils::format_count_down_1(remaining_time(), false));
    lblRemainingTimeValue->setText(NO_TIME_LEFT);
    // Nothing is left to count, so the timer that showDefeat started ends itself.
    unschedule(&LWorldBossRewardView::updatedRemainingBossTime);
}

void LWorldBossRewardView::onCloseTapped() {
    lutils::disable_fullscreen(TAP_GUARD_SECONDS);
    const LUserWorldBossStatus* own = memory()->worldBossStatus();
    // A missing status on either side counts as a friend's boss.
    const bool isOwnBoss = status && own && status->userId() == own->userId();
    // Captures only the flag and not this view, whose scene is being replaced when the callback
    // runs.
    lutils::replace_scene_with_transition<MainScene>([isOwnBoss] {
        MainScene::switchToStage(STAGE_HOME);
        MainScene::switchTab(isOwnBoss ? TAB_WORLD_BOSS : TAB_FRIEND_ASK_FOR_HELP, nullptr, true);
    });
}
