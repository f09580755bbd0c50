/*
 * Shows the first tier of the daily spending activity with a countdown to its end. The page
 * requests the tiers, takes the player's progress from LMemory and hands both to its single row,
 * which draws one of three states: pending, claimable or claimed. A claim travels the other way:
 * the row sends it, shows the rewards and posts an event, on which the page reads the progress
 * again and redraws. The row draws nothing until it has both a tier and a progress record.
 */
#include "Classes/views/activity/LDailySpendView.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/ActivityType.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LOperationalActivity.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserActivity.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/views/activity/ActivityPages.h"
#include "Classes/views/activity/RewardIcons.h"
#include "Classes/views/activity/TimeLeft.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LCardViewSmallWithNum.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "mlib/c++/MLocalizationManager.h"

const LayoutLoader<LDailySpendView> LDailySpendViewLoader;
const LayoutLoader<LDailySpendCellView> LDailySpendCellViewLoader;

namespace {

constexpr float COUNT_DOWN_SECONDS = 1.0f;
// The timer is started and stopped by this key, so both places must use the same one.
constexpr const char* COUNT_DOWN = "daily_spend_count_down";
constexpr float AMOUNT_SCALE = 1.0f / 0.85f;
constexpr unsigned REWARDS_OBTAINED = 1;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

// For a tier of 500, a spend of 300 gives the progress "300/500" and a spend of exactly 500 makes
// it claimable. Once 500 is among the received tiers it is claimed, whatever the spend.
SpendTierLook lookOfSpendTier(unsigned expect, const Json::Value& context, const std::vector<unsigned>& received) {
    SpendTierLook look;
    // The type is checked before the conversion, because JsonCpp fails on a value that it cannot
    // convert. A missing key reads as null and gives 0; text or a negative number also counts as
    // 0.
    const unsigned spent =
        context.isObject() && !context.empty() && context["total_spend"].isConvertibleTo(Json::uintValue)
            ? context["total_spend"].asUInt()
            : 0;
    // Tested before the spend, since a claimed tier normally still meets its target and would
    // otherwise offer the button again.
    if (std::find(received.begin(), received.end(), expect) != received.end())
        look.state = SpendTierLook::Claimed;
    else if (expect <= spent)
        look.state = SpendTierLook::Claimable;
    else
        look.progress = std::to_string(spent) + "/" + std::to_string(expect);
    return look;
}

// ---- The row ----

void LDailySpendCellView::bind(engine::Bindings& layout) {
    layout.member("btnAward", btnAward);
    layout.member("spriteClear", spriteClear);
    layout.member("spriteDisEnable", spriteDisEnable);
    layout.member("spriteEnable", spriteEnable);
    layout.member("lblTitle", lblTitle);
    layout.member("lblDes", lblDes);
    layout.member("layerDes", layerDes);
    layout.members("cardView", cardViews);
    layout.tap("onAwardTapped", this, &LDailySpendCellView::onAwardTapped);
}

// Hides whatever depends on the player's progress, so that the row shows no state before its data
// arrives.
void LDailySpendCellView::onLoaded() {
    btnAward()->setTitle(mlib::tr("领取"));
    spriteClear()->setVisible(false);
    lblTitle()->setText("");
    btnAward()->setVisible(false);
    lblDes()->setVisible(false);
    layerDes()->setVisible(false);
    activity_rows::prepareRewardIcons(cardViews, AMOUNT_SCALE, this);
}

// The row may enter before the page has its reply; reloadData then returns at once, and the page
// calls it again later.
void LDailySpendCellView::onEnter() {
    InLayout::onEnter();
    reloadData();
}

// The same row is drawn again after each claim, so the parts of the earlier state are hidden
// before the new state shows its own.
void LDailySpendCellView::reloadData() {
    if (!act() || !userAct()) return;
    spriteClear()->setVisible(false);
    // A tier that was claimed before a new day keeps no claimed ground.
    spriteDisEnable()->setVisible(false);
    lblTitle()->setText("");
    btnAward()->setVisible(false);
    lblDes()->setVisible(false);
    activity_rows::showRewards(cardViews, act()->rewards());
    lblTitle()->setText(mlib::trf("今日消费%u金币", act()->expect()));
    const SpendTierLook look = lookOfSpendTier(act()->expect(), userAct()->context(), userAct()->received());
    layerDes()->setVisible(look.state == SpendTierLook::Pending);
    switch (look.state) {
        case SpendTierLook::Pending:
            lblDes()->setVisible(true);
            lblDes()->setText(look.progress);
            break;
        case SpendTierLook::Claimable: btnAward()->setVisible(true); break;
        case SpendTierLook::Claimed:
            spriteDisEnable()->setVisible(true);
            spriteClear()->setVisible(true);
            break;
    }
}

void LDailySpendCellView::onAwardTapped() {
    if (!act()) return;
    // The tier is named to the server by its type and target, the same target that lookOfSpendTier
    // looks for among the received ones.
    auto* request = LMessageCenter::SharedInstance()->rcvActivityRewards(act()->type(), act()->expect());
    // The row is held until the rewards have been shown, so that a row gone meanwhile is never touched.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        auto* preview = LRewardsPreview::showRewardsPreview(REWARDS_OBTAINED, reply.contextArray<LComplexReward>());
        // Without a preview there is no close to wait for, so the event is posted at once;
        // otherwise the page would keep the old state.
        if (!preview) return self->dispatchEvent(EVENT_ACTIVITY_SPEND_AWARD_TAPPED);
        preview->addEventListener(LRewardsPreview::EVENT_CLOSE,
                                  [self] { self->dispatchEvent(EVENT_ACTIVITY_SPEND_AWARD_TAPPED); });
    });
    request->send();
}

// Finds the reward icon that asks and places the tip to its left, with a zero size if it has no
// tip yet. Any other control gets the centre of the screen.
mlib::MToolTipPlacement LDailySpendCellView::onPrepareShowToolTip(mlib::MControl* control) {
    for (auto& counted : cardViews) {
        LCardViewSmall* icon = counted->viewCard();
        if (icon != control) continue;
        const Size size = icon->tooltip() ? icon->tooltip()->contentSize() : Size{};
        return {mlib::MToolTipPosition::Left, size, icon->scaleX()};
    }
    return {mlib::MToolTipPosition::ScreenCenter, {}, 0};
}

// ---- The page ----

void LDailySpendView::bind(engine::Bindings& layout) {
    layout.member("spriteTovrel", spriteTovrel);
    layout.member("viewBg", viewBg);
    layout.member("lblTime", lblTime);
    layout.member("dailySpendCellCCB", dailySpendCellCCB);
    layout.tap("onBackTapped", [] {});
}

void LDailySpendView::onLoaded() {
    // The row posts this after a claim, and reloadData then fetches the progress again.
    dailySpendCellCCB()->addEventListener(
        LDailySpendCellView::EVENT_ACTIVITY_SPEND_AWARD_TAPPED, [this] { reloadData(); }, this);
    lblTime()->setVisible(false);
    activity_pages::scalePicture(spriteTovrel(), viewBg());
}

void LDailySpendView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    activity_rows::markSeen(&LMemory::lastEnterDailySpendingView);
    getOperationalActivities();
}

void LDailySpendView::getOperationalActivities() {
    auto* request = LMessageCenter::SharedInstance()->getOperationalActivities(ACTIVITY_DAILY_SPENDING);
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        self->activities(reply.contextArray<LOperationalActivity>());
        self->userAct(memory().getUserActByType(ACTIVITY_DAILY_SPENDING));
        // Without a running record the page stops here: the time stays hidden and the row gets no
        // data.
        if (!self->userAct() || !self->userAct()->isOngoing()) return;
        self->recordEndTime = self->userAct()->endTime();
        self->replyEndTime = reply["end_time"].asUInt();
        self->lblTime()->setVisible(true);
        // Needs both end times set above. The direct call fills the label now instead of a second
        // later, when the timer first fires.
        self->countDown();
        // The timer takes a plain pointer because the view owns it: a Ref held there would keep
        // the view alive through its own timer.
        self->schedule(
            COUNT_DOWN, [view = self.get()] { view->countDown(); }, COUNT_DOWN_SECONDS);
        self->reloadData();
    });
    request->send();
}

void LDailySpendView::countDown() {
    // The player's own record may end before the activity does.
    activity_rows::showTimeLeft(lblTime(), activity_rows::secondsToEndWhile(replyEndTime, recordEndTime),
                                [this] { unschedule(COUNT_DOWN); });
}

void LDailySpendView::reloadData() {
    if (!activities() || activities().empty()) return;
    // Read again on each call, so that the row is drawn from the record LMemory holds now and not
    // from the one stored at the reply.
    userAct(memory().getUserActByType(ACTIVITY_DAILY_SPENDING));
    // Only the first tier is shown, however many the reply holds. Tier and progress are both set
    // before the redraw, which reads them together.
    dailySpendCellCCB()->act(activities().first());
    dailySpendCellCCB()->userAct(userAct());
    dailySpendCellCCB()->reloadData();
}
