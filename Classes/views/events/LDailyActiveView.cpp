/*
 * Lists the day's tasks in a table under the score chests and redraws the two together. Loading
 * takes the task list, builds the table and starts listening: a row's claim bubbles up to the
 * board, which reloads, while rewards to show arrive through the shared LMemory. The table then
 * asks back for count, size and rows and passes on touches, which a flag set from a row's icon can
 * cancel.
 */
#include "Classes/views/events/LDailyActiveView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/specs/LDailyActiveConfigsSpec.h"
#include "Classes/specs/LDailyActiveProgressConfigsSpec.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/events/LDailyActiveProgressView.h"
#include "Classes/views/events/LDailyActiveTaskCellView.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LRewardsPreview.h"

using engine::TableView;
using engine::TableViewCell;
using engine::winSize;

const LayoutLoader<LDailyActiveView> LDailyActiveViewLoader;

namespace {

constexpr unsigned REWARDS_SHOWN = 1;
LDailyActiveView* onStage = nullptr;

}  // namespace

LDailyActiveView::LDailyActiveView() : tableView(nullptr) {}

LDailyActiveView* LDailyActiveView::getInstance() {
    return onStage;
}

void LDailyActiveView::bind(engine::Bindings& layout) {
    layout.member("progressView", progressView);
    layout.member("tableViewContent", tableViewContent);
}

void LDailyActiveView::onLoaded() {
    dailyActiveSpecs(LDailyActiveConfigsSpec::getAllSpecs());
    const Size size = tableViewContent()->contentSize();
    auto* table = TableView::create(this, size);
    table->setFillOrder(TableView::FillOrder::TopDown);
    table->setIgnoresAnchorForPosition(false);
    table->setAnchorPoint({0.5f, 0.5f});
    table->setPosition(size.width * 0.5f, size.height * 0.5f);
    table->setDelegate(this);
    tableViewContent()->addChild(table);
    tableView(table);

    addEventListener(
        LDailyActiveTaskCellView::EVENT_LIST_CHANGED, [this] { reloadData(); }, this);
    LMemory::SharedInstance()->addEventListener(
        events::SHOW_REWARD,
        [](mlib::MEvent* event) {
            if (auto rewards = event->contextArray<LComplexReward>())
                LRewardsPreview::showRewardsPreview(REWARDS_SHOWN, rewards);
        },
        this);
}

void LDailyActiveView::onEnter() {
    FromLayout::onEnter();
    onStage = this;
}

void LDailyActiveView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LDailyActiveView::onExit() {
    // When one board replaces another, the new one may enter before the old one leaves; without
    // this check the old one would wipe the new pointer.
    if (onStage == this) onStage = nullptr;
    LMemory::SharedInstance()->removeEventListenerFor(this);
    FromLayout::onExit();
}

// The chests go first: reckoning the day's total sorts the shared rows, so the table then shows the current order.
void LDailyActiveView::reloadData() {
    progressView()->progressSpecs(LDailyActiveProgressConfigsSpec::getAllSpecs());
    tableView()->reloadData();
}

size_t LDailyActiveView::tableCellCount(TableView*) {
    // There is one row more than there are tasks: 10 tasks give 11 rows, and index 10 gets a null
    // task in tableCellAt. An empty list gives no rows, not even the extra one.
    return dailyActiveSpecs() && !dailyActiveSpecs().empty() ? dailyActiveSpecs().size() + 1 : 0;
}

Size LDailyActiveView::tableCellSize(TableView*) {
    // Zero width means not measured yet. One sample row is built from the layout, and its size
    // then serves all rows.
    if (cellSize.width == 0) {
        auto* sample = LDailyActiveTaskCellView::createWithCCB(winSize());
        cellSize = sample->contentSize();
        sample->stopAllActions();
    }
    return cellSize;
}

TableViewCell* LDailyActiveView::tableCellAt(TableView* table, size_t index) {
    // A reused row already has its dispatcher and icon listener, so both are set only on creation;
    // adding them at each reuse would pile up listeners.
    auto* row = table->dequeue<LDailyActiveTaskCellView>();
    if (!row) {
        row = LDailyActiveTaskCellView::createWithCCB(winSize());
        row->parentDispatcher(this);
        row->viewCard()->addEventListener(
            LDailyActiveTaskCellView::EVENT_DAILY_ACTIVITY_VIEW_TOUCHED, [this] { shouldCancelTouch(true); }, this);
    }
    row->dailyActiveSpec(index < dailyActiveSpecs().size() ? dailyActiveSpecs().at(index) : nullptr);
    return row;
}

void LDailyActiveView::tableCellTouched(TableView* table, TableViewCell* cell) {
    auto* row = cast<LDailyActiveTaskCellView>(cell);
    if (!row || !row->isVisible()) return;
    // A tap on the row's icon is no touch of the row.
    if (shouldCancelTouch()) {
        // The flag cancels one touch and is cleared here, so the next tap on a row counts again.
        // This relies on the icon's listener running before the table reports the touch.
        table->setPlaysTapSound(false);
        shouldCancelTouch(false);
        return;
    }
    table->setPlaysTapSound(true);
    if (row->onTouchMe() == LDailyActiveTaskCellView::TOUCH_BAR_OPENED) dailyActiveSpecInfoBar(row->dailyActiveSpec());
}
