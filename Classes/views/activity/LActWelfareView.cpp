/*
 * Lists the welfare offers in a table and keeps their remaining time current. The page first shows
 * what memory already holds, then requests fresh offers and progress, and on success swaps in the
 * new list, starts a countdown each second and reloads the table. Row sizes come from a spare row
 * that is filled with an offer just to be measured, so that row has to exist before the table asks
 * for a size.
 */
#include "Classes/views/activity/LActWelfareView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LWelfareActivity.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/views/activity/TimeLeft.h"
#include "Classes/views/missions/LWelfareCellView.h"

const LayoutLoader<LActWelfareView> LActWelfareViewLoader;

namespace {

constexpr const char* COUNT_DOWN = "welfare_count_down";

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

void LActWelfareView::bind(engine::Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.tap("onBackTapped", [] {});
}

void LActWelfareView::onLoaded() {
    engine::Node* content = tableViewContent();
    auto* table = engine::TableView::create(this, content->contentSize());
    table->setDelegate(this);
    table->setPosition(0, 0);
    table->setFillOrder(engine::TableView::FillOrder::TopDown);
    content->addChild(table);
    tableView(table);
    if (memory().welfareActivities()) activities(memory().welfareActivities());
    if (!tmpCell()) {
        // The measuring row is not put into the table, so its animations are stopped.
        tmpCell(LWelfareCellView::createWithCCB(table->contentSize()));
        tmpCell()->stopAllActions();
    }
}

void LActWelfareView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    activity_rows::markSeen(&LMemory::lastEnterWelfareView);
    reloadData();
    getOperationalActivities();
}

void LActWelfareView::reloadData() {
    // Without offers the table empties, so that no row is left over an offer that has gone.
    if (memory().userWelfare() || !activities()) tableView()->reloadData();
}

void LActWelfareView::getOperationalActivities() {
    auto* request = LMessageCenter::SharedInstance()->getWelfareActivitiesAndUserWelfare();
    request->onSuccess([self = Ref(this)] {
        self->activities(memory().welfareActivities());
        self->countDown();
        // The schedule belongs to the page, so it takes a plain pointer; a counted reference held
        // there could keep the page alive through its own timer.
        self->schedule(
            COUNT_DOWN, [view = self.get()] { view->countDown(); }, 1.0f);
        self->reloadData();
    });
    request->send();
}

void LActWelfareView::countDown() {
    if (!activities()) return;
    for (size_t i = 0; i < activities().size(); ++i) {
        auto* row = dynamic_cast<LWelfareCellView*>(tableView()->cellAt(i));
        // Rows out of sight have no cell and are skipped.
        if (!row) continue;
        activity_rows::showTimeLeft(row->lblTime(), activity_rows::secondsTo(activities()[i]->endTime()),
                                    [this] { unschedule(COUNT_DOWN); });
    }
}

size_t LActWelfareView::tableCellCount(engine::TableView*) {
    // One row more than there are offers: 3 offers make 4 rows, and the last gets no offer in
    // tableCellAt. Without offers there is no extra row either.
    return activities() && !activities().empty() ? activities().size() + 1 : 0;
}

Size LActWelfareView::tableCellSizeAt(engine::TableView*, size_t index) {
    if (!activities() || activities().empty()) return {};
    // The extra row takes the size of the last offer. The check above matters here, as size() - 1
    // would wrap around on an empty list.
    LWelfareActivity* activity = activities()[std::min(index, activities().size() - 1)];
    const auto known = sizes.find(activity->desc());
    if (known != sizes.end()) return known->second;
    tmpCell()->welfareActivity(activity);
    return sizes[activity->desc()] = tmpCell()->getRealSize();
}

engine::TableViewCell* LActWelfareView::tableCellAt(engine::TableView* table, size_t index) {
    auto* row = table->dequeue<LWelfareCellView>();
    if (!row) {
        row = LWelfareCellView::createWithCCB(tableViewContent()->contentSize());
        // The listener is added only when a row is made; adding it on reuse too would reload the
        // table several times for one claim.
        row->addEventListener(
            LWelfareCellView::EVENT_ACTIVITY_AWARD_TAPPED, [this] { reloadData(); }, this);
    }
    // A reused row still carries its former offer, so the extra row has to be given null
    // explicitly.
    row->welfareActivity(index < activities().size() ? activities()[index] : nullptr);
    row->reloadData();
    return row;
}
