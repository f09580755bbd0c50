/*
 * Shows the current exchange offers in a table under a banner, with a countdown to their end.
 * Entering the view stamps and saves the visit time, then asks the server for the offers. The
 * reply supplies the end time, while the offers themselves are read from LMemory. reloadData
 * redraws everything from there, both after the reply and when a row reports a finished exchange,
 * which needs no new request.
 */
#include "Classes/views/events/LItemExchangeView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LActivityExchange.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/views/activity/TimeLeft.h"
#include "Classes/views/events/LItemExchangeCellView.h"
#include "Classes/views/shared/RowSize.h"
#include "mlib/ccext/MRemoteSprite.h"
#include "mlib/ccext/MScreenManager.h"

using engine::TableView;
using engine::TableViewCell;

const LayoutLoader<LItemExchangeView> LItemExchangeViewLoader;

void LItemExchangeView::bind(engine::Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("lblActiveTime", lblActiveTime);
    layout.member("lblName", lblName);
    layout.member("spriteBannerBg", spriteBannerBg);
}

void LItemExchangeView::onLoaded() {
    auto* table = TableView::create(this, tableViewContent()->contentSize());
    table->setIgnoresAnchorForPosition(false);
    table->setAnchorPoint({0, 0});
    table->setPosition({0, 0});
    table->setFillOrder(TableView::FillOrder::TopDown);
    table->setPlaysTapSound(false);
    tableViewContent()->addChild(table);
    tableView(table);
    // Hidden until the reply arrives, because exchangeEndTime is still 0 before that.
    lblActiveTime()->setVisible(false);
}

void LItemExchangeView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    auto* memory = LMemory::SharedInstance();
    memory->lastEnterItemExchangeView(memory->serverTime());
    memory->save();
    getActivityExchange();
}

void LItemExchangeView::getActivityExchange() {
    auto* request = LMessageCenter::SharedInstance()->getActivityExchange();
    // The captured Ref keeps the view alive until the reply has been handled.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        self->rewards(LMemory::SharedInstance()->activityExchange());
        self->exchangeEndTime = reply["end_time"].asInt();
        self->reloadData();
        self->lblActiveTime()->setVisible(true);
    });
    request->onError([self = Ref(this)] {});
    request->send();
}

void LItemExchangeView::reloadData() {
    spriteBannerBg()->setSrc(LConfig::sharedInstance()->activityExchangeBanner());
    rewards(LMemory::SharedInstance()->activityExchange());
    tableView()->reloadData();
    countDown();
    schedule(&LItemExchangeView::countDown, 1.0f);
}

void LItemExchangeView::countDown(float) {
    // Worked out afresh from the server time on each tick, so late ticks add no drift. An end of
    // 1000 at time 940 leaves 60, and at time 1005 it gives -5.
    const int32_t remaining = static_cast<int32_t>(exchangeEndTime - LMemory::SharedInstance()->serverTime());
    activity_rows::showTimeLeft(lblActiveTime(), remaining, [this] { unschedule(&LItemExchangeView::countDown); });
}

size_t LItemExchangeView::tableCellCount(TableView*) {
    // One row more than there are offers: two offers make three rows, and tableCellAt gives the
    // last one a null offer. A missing or empty list makes no rows.
    return rewards() && !rewards().empty() ? rewards().size() + 1 : 0;
}

Size LItemExchangeView::tableCellSize(TableView*) {
    return measureRow<LItemExchangeCellView>(tableViewContent()->contentSize());
}

TableViewCell* LItemExchangeView::tableCellAt(TableView* table, size_t index) {
    auto* row = table->dequeue<LItemExchangeCellView>();
    if (!row) {
        row = LItemExchangeCellView::createWithCCB(engine::winSize());
        mlib::MScreenManager::setTouchPriorityForAllChildren(row, table->touchPriority());
        // Listens only when a row is created. Doing this for reused rows too would add another
        // listener, and another reload, each time.
        row->addEventListener(
            LItemExchangeCellView::EVENT_ITEM_EXCHANGE_AWARD_TAPPED, [this] { reloadData(); }, this);
    }
    // Set on new and reused rows alike, since a dequeued row still holds its former offer.
    row->activityExchange(index < rewards().size() ? rewards().at(index) : nullptr);
    return row;
}
