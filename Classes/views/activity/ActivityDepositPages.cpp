/*
 * Shows two deposit pages, each with award rows and a countdown. On entry a page marks itself as
 * seen and requests its activities; the reply stores the lists and end times, then fills the rows
 * and starts a timer that runs every second. A tapped award calls reloadData, which reads the
 * player's records again from the client state but reuses the stored lists, so no new request is
 * sent.
 */
#include "Classes/views/activity/ActivityDepositPages.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/ActivityType.h"
#include "Classes/module/LOperationalActivity.h"
#include "Classes/module/LUserActivity.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/views/activity/ActivityPages.h"
#include "Classes/views/activity/LActivityCellView.h"
#include "Classes/views/activity/TimeLeft.h"
#include "mlib/c++/MLocalizationManager.h"

const LayoutLoader<LActDailyDepositView> LActDailyDepositViewLoader;
const LayoutLoader<LActFirstRechargeView> LActFirstRechargeViewLoader;

namespace {

constexpr float COUNT_DOWN_SECONDS = 1.0f;
constexpr const char* COUNT_DOWN = "activity_count_down";

LMemory& memory() {
    return *LMemory::SharedInstance();
}

// A missing record counts as not running, so callers need no null test of their own.
bool isOngoing(const LUserActivity* activity) {
    return activity && activity->isOngoing();
}

}  // namespace

// ---- The daily and continuous deposit ----

void LActDailyDepositView::bind(engine::Bindings& layout) {
    layout.member("lblTime", lblTime);
    layout.member("lblText", lblText);
    layout.member("lblDes", lblDes);
    layout.member("viewDaily", viewDaily);
    layout.member("viewContinue", viewContinue);
    layout.tap("onBackTapped", [] {});
}

void LActDailyDepositView::onLoaded() {
    // An award taken in either row reloads both, because they are refreshed together from the same
    // client state.
    for (LActivityCellView* row : {viewDaily(), viewContinue()})
        row->addEventListener(
            LActivityCellView::EVENT_ACTIVITY_AWARD_TAPPED, [this] { reloadData(); }, this);
    lblTime()->setVisible(false);
}

void LActDailyDepositView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    activity_rows::markSeen(&LMemory::lastEnterContinuousDepositView);
    getOperationalActivities();
}

// The records must be in the client state by the time the reply is handled, as they are read from
// there and not from the reply. The two end times have different sources: the daily one comes from
// the player's record, the continuous one from the reply.
void LActDailyDepositView::getOperationalActivities() {
    auto* request = LMessageCenter::SharedInstance()->getContinueDailyDepositActivities();
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        self->userActDaily(memory().getUserActByType(ACTIVITY_DAILY_DEPOSIT));
        self->userActContinue(memory().getUserActByType(ACTIVITY_CONTINUOUS_DEPOSIT));
        // Neither running, or one of them missing: the type-3 record would be read below.
        if (!isOngoing(self->userActDaily()) && !isOngoing(self->userActContinue())) return;
        // The test above lets one running activity pass even if the other's record is null. With
        // the daily one running and no continuous record, it is this line that stops.
        if (!self->userActDaily() || !self->userActContinue()) return;
        self->activitiesDaily(reply["daily_deposit"]["activities"].objects<LOperationalActivity>());
        self->activitiesContinue(reply["continue_deposit"]["activities"].objects<LOperationalActivity>());
        self->dailyEndTime = self->userActDaily()->endTime();
        self->continueEndTime = reply["continue_deposit"]["end_time"].asUInt();
        self->lblTime()->setVisible(true);
        // Shows the time at once, as the timer's first tick comes later. The timer captures a
        // plain pointer, so it does not become another owner of the view.
        self->countDown();
        self->schedule(
            COUNT_DOWN, [view = self.get()] { view->countDown(); }, COUNT_DOWN_SECONDS);
        self->reloadData();
    });
    request->send();
}

void LActDailyDepositView::countDown() {
    // The page ends with the first of its two activities.
    activity_rows::showTimeLeft(lblTime(), activity_rows::secondsToEndWhile(continueEndTime, dailyEndTime),
                                [this] { unschedule(COUNT_DOWN); });
}

// Hides the page first and shows it again only when both records exist, so the early return leaves
// it hidden. The lists are null until a reply has stored them, hence the test before empty; until
// then the rows stay as they are.
void LActDailyDepositView::reloadData() {
    setVisible(false);
    userActDaily(memory().getUserActByType(ACTIVITY_DAILY_DEPOSIT));
    userActContinue(memory().getUserActByType(ACTIVITY_CONTINUOUS_DEPOSIT));
    if (!userActDaily() || !userActContinue()) return;
    setVisible(true);
    const Json::Value& context = userActDaily()->context();
    // A context that is empty or not an object leaves the last known total in place.
    if (context.isObject() && !context.empty()) totalDeposit = countIn(context, "total_deposit");
    lblDes()->setText(mlib::trf("今日已充值金额：%u", totalDeposit));
    if (activitiesDaily() && !activitiesDaily().empty()) {
        viewDaily()->act(activitiesDaily().first());
        viewDaily()->userAct(userActDaily());
        viewDaily()->reloadData();
    }
    if (activitiesContinue() && !activitiesContinue().empty()) {
        // The first tier supplies both the row and the number of days in the text: an expect of 7
        // tells the player that 7 days earn the extra award.
        LOperationalActivity* tier = activitiesContinue().first();
        viewContinue()->act(tier);
        viewContinue()->userAct(userActContinue());
        viewContinue()->reloadData();
        lblText()->setText(
            mlib::trf("活动期间每日充值达到指定金额均可领取一份奖励，累计%u天均达到指定金额可领取一份额外大奖。",
                      tier->expect()));
    }
}

// ---- The first recharge ----

void LActFirstRechargeView::bind(engine::Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("lblTime", lblTime);
    layout.member("cellView", cellView);
    layout.member("spriteSeduce", spriteSeduce);
    layout.member("viewBg", viewBg);
}

void LActFirstRechargeView::onLoaded() {
    activity_pages::scalePicture(spriteSeduce(), viewBg());
    lblTime()->setVisible(false);
    cellView()->addEventListener(
        LActivityCellView::EVENT_ACTIVITY_AWARD_TAPPED, [this] { reloadData(); }, this);
}

void LActFirstRechargeView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    activity_rows::markSeen(&LMemory::lastEnterFirstRechargeView);
    getOperationalActivities();
}

void LActFirstRechargeView::getOperationalActivities() {
    auto* request = LMessageCenter::SharedInstance()->getOperationalActivities(ACTIVITY_FIRST_RECHARGE);
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        // The list and the end time must be stored before reloadData, which fills the row from one
        // and starts the countdown from the other.
        self->activities(reply.contextArray<LOperationalActivity>());
        self->endTime = reply["end_time"].asUInt();
        self->lblTime()->setVisible(true);
        self->reloadData();
    });
    request->send();
}

void LActFirstRechargeView::reloadData() {
    // The player's record is refreshed even when there are no activities; the row and the timer
    // are then left alone.
    userAct(memory().getUserActByType(ACTIVITY_FIRST_RECHARGE));
    if (!activities() || activities().empty()) return;
    cellView()->act(activities().first());
    cellView()->userAct(userAct());
    cellView()->reloadData();
    showCountDown();
    schedule(
        COUNT_DOWN, [this] { showCountDown(); }, COUNT_DOWN_SECONDS);
}

// Works out the time left from endTime on each call instead of counting down a number, so a late
// or skipped tick adds no error. The callback it passes stops the timer.
void LActFirstRechargeView::showCountDown() {
    activity_rows::showTimeLeft(lblTime(), activity_rows::secondsTo(endTime), [this] { unschedule(COUNT_DOWN); });
}
