/*
 * Fills the two popups that close a world boss fight. The victory popup must be given its rewards
 * before it enters the scene, because onEnter builds the grid from them; a tap on an icon opens a
 * pager over the rewards' contexts, and closing tells the listeners first. The failure popup works
 * out on entry how many seconds the boss has left and then counts them down by itself.
 */
#include "Classes/views/worldboss/LKillWorldBossViews.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserWorldBossStatus.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/views/cards/LCardScrollView.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LRewardView.h"
#include "Classes/views/worldboss/WorldBossRules.h"
#include "engine/scene/Director.h"
#include "mlib/c++/MEvent.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;

const LayoutLoader<LKillWorldBossVectoryView> LKillWorldBossVectoryViewLoader;
const LayoutLoader<LKillWorldBossFailureView> LKillWorldBossFailureViewLoader;

namespace {

// updatedRemainingBossTime takes one off `count` on each tick, so `count` means seconds only while
// this stays at one second.
constexpr float TICK_SECONDS = 1.0f;

// Other kinds of reward still get an icon, but a tap on it does nothing.
bool opensPager(const LReward* reward) {
    return reward->type() == LReward::Card || reward->type() == LReward::Equip || reward->type() == LReward::Prop;
}

}  // namespace

// ---- The victory ----

void LKillWorldBossVectoryView::bind(Bindings& layout) {
    layout.member("viewReward", viewReward);
    layout.member("btnClose", btnClose);
    layout.member("lblReward", lblReward);
    layout.member("lblTotalHurtValue", lblTotalHurtValue);
    layout.member("lblContributionValue", lblContributionValue);
    layout.member("gridBg", gridBg);
    layout.tap("onCloseTapped", this, &LKillWorldBossVectoryView::onCloseTapped);
}

void LKillWorldBossVectoryView::rewards(Array<LReward> newRewards) {
    if (newRewards != rewards_) rewards_ = newRewards;
}

// Rebuilds the grid on each entry and always fills all ten slots: three rewards give three icons
// and seven placeholders, and of twelve rewards only the first ten are shown. Rewards that were
// never set count as none.
void LKillWorldBossVectoryView::onEnter() {
    Layer::onEnter();
    gridBg->padding(0);
    for (Label* label : {lblReward.get(), lblTotalHurtValue.get(), lblContributionValue.get()}) label->setText("");
    Array<Node> slots = Array<Node>::create();
    const size_t count = rewards_ ? rewards_.size() : 0;
    for (size_t index = 0; index < SLOTS; ++index) {
        if (index < count) {
            auto* icon = LCardViewSmall::createWithCCB(winSize());
            icon->data(rewards_[index]);
            icon->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LKillWorldBossVectoryView::onViewTapped);
            slots.add(icon);
        } else {
            slots.add(Sprite::create("card_placeholder_s.png"));
        }
    }
    gridBg->nodes(slots);
    // Done after the grid is filled, so that the new icons are already part of the popup when the
    // priorities are refreshed.
    mlib::MScreenManager::refreshPriorityForPopup(this);
}

// Opens the pager on the tapped reward. Its pages come from the whole reward list, including any
// beyond the ten slots.
void LKillWorldBossVectoryView::onViewTapped(mlib::MEvent* event) {
    const auto* icon = event->target<LCardViewSmall>();
    const LReward* tapped = icon ? icon->data() : nullptr;
    if (!tapped || !opensPager(tapped)) return;
    Array<Object> entries = Array<Object>::create();
    unsigned startIndex = 0;
    for (const LReward* reward : rewards_) {
        if (!reward->context()) continue;
        // The start is counted in pages and not in slots, as rewards without a context are left
        // out. If the first of three rewards has none, a tap on the third finds one page already
        // added and starts at 1, not 2.
        if (reward == tapped) startIndex = static_cast<unsigned>(entries.size());
        entries.add(reward->context());
    }
    if (entries.empty()) return;
    LCardScrollView::open(entries, startIndex);
}

void LKillWorldBossVectoryView::onCloseTapped() {
    // Sent before the popup is closed, so listeners hear of it while the view still stands.
    dispatchEvent(EVENT_BOSS_REWARD_CLOSED);
    mlib::MScreenManager::closePopup(this);
}

// ---- The failure ----

void LKillWorldBossFailureView::bind(Bindings& layout) {
    layout.member("btnClose", btnClose);
    layout.member("lblReward", lblReward);
    layout.member("lblRewardValue", lblRewardValue);
    layout.member("lblTotalHurt", lblTotalHurt);
    layout.member("lblTotalHurtValue", lblTotalHurtValue);
    layout.member("lblContribution", lblContribution);
    layout.member("lblContributionValue", lblContributionValue);
    layout.member("lblRemainingBlood", lblRemainingBlood);
    layout.member("lblRemainingBloodValue", lblRemainingBloodValue);
    layout.member("lblBattleForce", lblBattleForce);
    layout.member("lblBattleForceValue", lblBattleForceValue);
    layout.tap("onCloseTapped", [this] { mlib::MScreenManager::closePopup(this); });
}

void LKillWorldBossFailureView::onEnter() {
    Layer::onEnter();
    reloadData();
    mlib::MScreenManager::refreshPriorityForPopup(this);
}

// Takes the remaining life from server time once; from then on the timer only subtracts. Without a
// status the count is 0 and no timer starts.
void LKillWorldBossFailureView::reloadData() {
    for (Label* label :
         {lblRewardValue.get(), lblTotalHurtValue.get(), lblContributionValue.get(), lblRemainingBloodValue.get()})
        label->setText("");
    const LUserWorldBossStatus* status = LMemory::SharedInstance()->worldBossStatus();
    count =
        status
            ? static_cast<int>(worldboss::lifeLeft(status->discoverTime(), LConfig::sharedInstance()->worldBossLife(),
                                                   LMemory::SharedInstance()->serverTime()))
            : 0;
    showCount();
    // A boss whose life is over has nothing to count down.
    if (count > 0) schedule(&LKillWorldBossFailureView::updatedRemainingBossTime, TICK_SECONDS);
}

// The count-down appears in the label named for battle force. A count below zero, from a life that
// ended before the popup opened, is shown as zero.
void LKillWorldBossFailureView::showCount() {
    lblBattleForceValue->setText(lutils::format_count_down_1(count > 0 ? count : 0, false));
}

// From 2 the label shows 1 and then 0, and the timer stops on the tick that reaches 0, so the last
// value stays on the screen.
void LKillWorldBossFailureView::updatedRemainingBossTime(float) {
    --count;
    showCount();
    if (count <= 0) unschedule(&LKillWorldBossFailureView::updatedRemainingBossTime);
}
