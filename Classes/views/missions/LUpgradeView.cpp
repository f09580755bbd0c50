/*
 * Draws the level-up race: a page with the time left of the whole race, and a table of targets
 * whose rows have countdowns of their own. The page takes the targets and starts its clock when
 * its layout loads, and fills the table only once its entering transition has finished. A row is
 * given its target by the table and draws itself from it on coming on stage. The prize states are
 * kept in the player's achievements, not in the rows; a claim writes to them, and a target whose
 * time runs out asks the server for them again.
 */
#include "Classes/views/missions/LUpgradeView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LUpgradeConfigsSpec.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LCardViewSmallWithNum.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "Classes/views/shared/RowSize.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;

const LayoutLoader<LUpgradeCellView> LUpgradeCellViewLoader;
const LayoutLoader<LUpgradeView> LUpgradeViewLoader;

namespace {

constexpr unsigned SECONDS_A_DAY = 86400;
constexpr float TICK = 0.1f;
constexpr Color3 RUNNING_COLOR{100, 255, 118};
constexpr Color3 OVER_COLOR{255, 12, 12};
constexpr Color3 TITLE_COLOR{255, 255, 255};
constexpr const char* ZERO = "00:00:00";

LMemory& memory() {
    return *LMemory::SharedInstance();
}

// The rows' deadlines and the end of the race are both counted from this time. Without
// achievements it is 0, which leaves a 7-day target the deadline 604800, long past for any present
// clock.
unsigned guideFinished() {
    return memory().achievements() ? memory().achievements()->newbie_finish_time() : 0;
}

/// A target missing from the states is running, and is entered as such.
unsigned stateOf(unsigned prizeId) {
    LUserAchievements* achievements = memory().achievements();
    return achievements ? achievements->activity_upgrade()[prizeId] : 0;
}

}  // namespace

// ---- A row ----

void LUpgradeCellView::bind(Bindings& layout) {
    layout.member("btnAward", btnAward_);
    layout.member("btnGray", btnGray_);
    layout.member("spriteEnable", spriteEnable);
    layout.member("spriteDisEnable", spriteDisEnable);
    layout.member("spriteStatus", spriteStatus);
    layout.member("lblTime", lblTime_);
    layout.member("lblTitle", lblTitle);
    layout.member("lblStatus", lblStatus_);
    layout.member("placeHoderLayer", placeHoderLayer);
    layout.member("nodeCompleted", nodeCompleted_);
    layout.members("cardView", icons);
    layout.tap("onAwardTapped", this, &LUpgradeCellView::onAwardTapped);
}

void LUpgradeCellView::onLoaded() {
    spriteDisEnable->setVisible(false);
    for (LCardViewSmallWithNum* icon : icons) {
        LCardViewSmall* view = icon->viewCard();
        view->listener(this);
        view->isIgnoreTips(false);
        view->hideBGIfDataEmpty(true);
        view->setBGVisible(false);
        // The reward is read at the tap and not captured here, so an icon of a reused row opens
        // the prize that it shows now.
        view->addEventListener(
            LCardViewSmall::EVENT_TAPPED, [view] { LReward::showDetail(view->data()); }, this);
    }
}

/// Each time the row comes on stage; a row that stays redraws only on its own events.
void LUpgradeCellView::onEnter() {
    TableViewCell::onEnter();
    refresh();
}

// Draws the row afresh from its target. The deadline has to be set before the countdown is shown,
// since getLeftTime reads it, and the state comes last, because a missed target cancels the
// countdown that has just been scheduled.
void LUpgradeCellView::refresh() {
    const LUpgradeConfigsSpec* target = upgradeConfigSpec();
    if (!target) {
        placeHoderLayer->setVisible(false);
        return;
    }
    placeHoderLayer->setVisible(true);
    lblTitle->setText(mlib::trf("%u天达到%u级", target->upgrade_last_time(), target->expect()));
    lblTitle->setFillColor(TITLE_COLOR);
    // A 7-day target ends 7 * 86400 = 604800 seconds after the guide.
    deadline = guideFinished() + target->upgrade_last_time() * SECONDS_A_DAY;

    // Three icons; prizes beyond them are not shown.
    const Array<LReward> prizes = target->rewards();
    // With 2 prizes, icons 0 and 1 are filled and icon 2 is hidden, so a reused row does not keep
    // the third prize of its former target.
    const std::size_t count = prizes ? prizes.size() : 0;
    for (std::size_t k = 0; k < ICONS; ++k) {
        icons[k]->setVisible(k < count);
        if (k >= count) continue;
        icons[k]->reward(prizes[k]);
        icons[k]->reloadData();
    }
    // Called once directly so that the time is right before the first tick; the argument is not
    // used.
    showCountDown(1);
    schedule(&LUpgradeCellView::showCountDown, TICK);
    showCellByState();
}

// The cast comes before the subtraction because the deadline is unsigned: a passed one must come
// out negative, not wrap to a huge number.
long LUpgradeCellView::getLeftTime() const {
    return static_cast<long>(deadline) - memory().serverTime();
}

// Reads the state anew on each call, so it serves the refresh, the reply after the time ran out
// and the end of a claim alike.
void LUpgradeCellView::showCellByState() {
    if (!upgradeConfigSpec()) return;
    state = stateOf(upgradeConfigSpec()->id());
    lblTime_->setFillColor(getLeftTime() > 0 ? RUNNING_COLOR : OVER_COLOR);
    const bool isRunning = state == LUserAchievements::PrizeAhead;
    const bool isReady = state == LUserAchievements::PrizeReady;
    const bool isClaimed = state == LUserAchievements::PrizeClaimed;
    // Whatever is none of the three known states counts as missed, so exactly one of the four
    // flags is true and the parts below cannot contradict each other.
    const bool isMissed = !isRunning && !isReady && !isClaimed;
    spriteEnable->setVisible(isRunning || isReady);
    spriteDisEnable->setVisible(isClaimed || isMissed);
    btnGray_->setVisible(isMissed);
    btnAward_->setVisible(isReady);
    lblStatus_->setVisible(isRunning);
    spriteStatus->setVisible(isRunning);
    nodeCompleted_->setVisible(isClaimed);
    if (isRunning) {
        // At level 12 with a target of 30 the label reads "12/30"; without a profile the level is
        // taken as 0.
        const unsigned level = memory().hostProfile() ? memory().hostProfile()->level() : 0;
        lblStatus_->setText(std::to_string(level) + "/" + std::to_string(upgradeConfigSpec()->expect()));
    }
    // A target can be missed while the clock is still scheduled, so the clock is stopped here as
    // well.
    if (isMissed) stopCountDown();
}

void LUpgradeCellView::stopCountDown() {
    unschedule(&LUpgradeCellView::showCountDown);
    lblTime_->setText(ZERO);
    lblTime_->setFillColor(OVER_COLOR);
}

void LUpgradeCellView::showCountDown(float) {
    const long left = getLeftTime();
    if (left > 0) {
        lblTime_->setText(lutils::format_count_down(static_cast<unsigned>(left)));
        return;
    }
    // Stopped before the request goes out, or each further tick would send another one.
    stopCountDown();
    auto* request = LMessageCenter::SharedInstance()->receiveUpgradeState();
    request->onSuccess([self = Ref(this)] { self->showCellByState(); });
    // A failure changes nothing: the row stays at zero with the state that it last showed.
    request->onAnyFailure([self = Ref(this)] {});
    request->send();
}

void LUpgradeCellView::onAwardTapped() {
    // A second tap while a claim is under way is dropped, so one prize is not asked for twice.
    if (claiming.isHeld() || !upgradeConfigSpec()) return;
    auto* request = LMessageCenter::SharedInstance()->receiveUpgradePrize(upgradeConfigSpec()->id());
    request->lock(claiming);
    // The row is kept until the claim's rewards have been closed.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        auto* preview =
            LRewardsPreview::showRewardsPreview(LRewardsPreview::RECEIVED, reply.contextArray<LComplexReward>());
        // Without a preview there is no closing to wait for, so the row is marked as claimed at
        // once.
        if (!preview) return self->onPrizeClosed();
        preview->addEventListener(LRewardsPreview::EVENT_CLOSE, [self] { self->onPrizeClosed(); });
    });
    request->send();
}

// Enters the claim in the shared states before redrawing, since showCellByState reads them from
// there; no further request is needed for the row to change.
void LUpgradeCellView::onPrizeClosed() {
    if (LUserAchievements* achievements = memory().achievements(); achievements && upgradeConfigSpec())
        achievements->activity_upgrade()[upgradeConfigSpec()->id()] = LUserAchievements::PrizeClaimed;
    showCellByState();
}

// The tooltip of a prize icon goes to its left, with the tooltip's size and the icon's scale; a
// control that is none of the icons falls back to the centre of the screen.
mlib::MToolTipPlacement LUpgradeCellView::onPrepareShowToolTip(mlib::MControl* control) {
    for (LCardViewSmallWithNum* icon : icons) {
        LCardViewSmall* view = icon->viewCard();
        if (view != control) continue;
        return {mlib::MToolTipPosition::Left, view->tooltip() ? view->tooltip()->contentSize() : Size{},
                view->scaleX()};
    }
    return {mlib::MToolTipPosition::ScreenCenter, {}, 0};
}

// ---- The page ----

void LUpgradeView::bind(Bindings& layout) {
    layout.member("tableViewContent", tableViewContent_);
    layout.member("lblActiveTime", lblActiveTime_);
    layout.member("lblName", lblName);
}

void LUpgradeView::onLoaded() {
    tableView(TableView::create(this, tableViewContent_->contentSize()));
    tableView()->setIgnoresAnchorForPosition(false);
    tableView()->setAnchorPoint({0, 0});
    tableView()->setPosition({0, 0});
    tableView()->setFillOrder(TableView::FillOrder::TopDown);
    tableView()->setPlaysTapSound(false);
    tableView()->setDelegate(this);
    tableViewContent_->addChild(tableView());

    rewards(LUpgradeConfigsSpec::getAllUpgradeConfigs());
    // The reply refreshes the states that the rows read as they enter; rows already shown keep theirs, and the
    // player's scrolling too, until they enter again, their time runs out or they are claimed.
    memory().setUpgradeActivityState({});
    // The last day is worked out only when it is still 0, and must be known before the end of the
    // race is computed from it.
    if (memory().upgradeActivityMaxLastDay() == 0) memory().setUpgradeMaxLastDay();
    endTime = guideFinished() + memory().upgradeActivityMaxLastDay() * SECONDS_A_DAY;
    countDown(1);
    schedule(&LUpgradeView::countDown, TICK);
}

// The rows are built after the transition; until then the page shows only its clock.
void LUpgradeView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LUpgradeView::countDown(float) {
    const long left = static_cast<long>(endTime) - memory().serverTime();
    if (left > 0) {
        lblActiveTime_->setText(lutils::format_count_down(static_cast<unsigned>(left)));
        return;
    }
    // Unscheduled before the event is posted, or every later tick would post it again.
    unschedule(&LUpgradeView::countDown);
    lblActiveTime_->setText(ZERO);
    lblActiveTime_->setFillColor(OVER_COLOR);
    memory().dispatchEvent(events::OPERATIONAL_ACT_TIME_OVER);
}

// Besides filling the table, records that the player has seen the page, and saves it.
void LUpgradeView::reloadData() {
    lblActiveTime_->setFillColor(RUNNING_COLOR);
    tableView()->reloadData();
    memory().hasEnteredUpgradeView(true);
    memory().save();
}

// One blank row follows the targets: 7 targets make 8 rows. Without targets there is no blank row
// either.
size_t LUpgradeView::tableCellCount(TableView*) {
    return rewards() && !rewards().empty() ? rewards().size() + 1 : 0;
}

// One size serves the whole table, so a row may not grow with its content.
Size LUpgradeView::tableCellSize(TableView*) {
    return measureRow<LUpgradeCellView>(tableViewContent_->contentSize());
}

TableViewCell* LUpgradeView::tableCellAt(TableView* table, size_t index) {
    auto* row = table->dequeue<LUpgradeCellView>();
    if (!row) {
        row = LUpgradeCellView::createWithCCB(director().winSize());
        // Needed only for a new row; a dequeued one has been through this already.
        mlib::MScreenManager::setTouchPriorityForAllChildren(row, table->touchPriority());
    }
    // The index one past the last target gives the blank row its null, which refresh answers by
    // hiding the content.
    row->upgradeConfigSpec(index < rewards().size() ? rewards()[index] : nullptr);
    return row;
}
