/*
 * Lists the deposit gift packs in a table and keeps an info bar open next to it while the page is
 * shown. onLoaded builds the table inside its holder and fills giftpacks; entering the page opens
 * the bar and loads the rows. A claim reported by a row runs refreshData, which works out the
 * order again, while a row's close event or leaving the page removes the bar.
 */
#include "Classes/views/deposit/LTotalDepositView.h"

#include "Classes/specs/LDepositGiftPackSpec.h"
#include "Classes/utils/InfoBars.h"
#include "Classes/views/deposit/LDepositGiftpackCellView.h"
#include "engine/scene/Director.h"

using engine::TableView;
using engine::winSize;

const LayoutLoader<LTotalDepositView> LTotalDepositViewLoader;

namespace {

constexpr size_t BLANK_ROWS = 2;

// Builds a throwaway row just to read its size, and stops the actions its creation may have
// started.
Size measureRow() {
    auto* row = LDepositGiftpackCellView::createWithCCB(winSize());
    row->stopAllActions();
    return row->contentSize();
}

}  // namespace

void LTotalDepositView::bind(engine::Bindings& layout) {
    layout.member("tableViewContent", tableViewContent_);
}

void LTotalDepositView::onLoaded() {
    tableView(TableView::create(this, tableViewContent_->contentSize()));
    tableView()->setPosition({0, 0});
    tableView()->setAnchorPoint(tableViewContent_->anchorPoint());
    tableView()->setFillOrder(TableView::FillOrder::TopDown);
    // The rows' own buttons sound; a touch elsewhere on a row is silent.
    tableView()->setPlaysTapSound(false);
    tableViewContent_->addChild(tableView());
    giftpacks(rowOrder());
}

// Puts the first-purchase pack ahead of the sorted ones while it exists and has not been received.
// Its place depends on that state, so the order has to be rebuilt after a claim.
Array<LDepositGiftPackSpec> LTotalDepositView::rowOrder() {
    Array<LDepositGiftPackSpec> order;
    LDepositGiftPackSpec* first = LDepositGiftPackSpec::getFirstPayGiftPack();
    if (first && !first->isReceiveGiftPack()) order.add(first);
    for (LDepositGiftPackSpec* pack : LDepositGiftPackSpec::getGiftPacksSorted()) order.add(pack);
    return order;
}

void LTotalDepositView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LTotalDepositView::onExit() {
    closeInforBar();
    FromLayout::onExit();
}

void LTotalDepositView::reloadData() {
    // The bar is opened only if none is held, so repeated reloads do not stack bars.
    if (!inforbar()) {
        inforbar(LInforBarForTotalDepositView::createWithCCB(winSize()));
        lutils::popup_eventInfo_bar(inforbar());
    }
    tableView()->reloadData();
}

void LTotalDepositView::refreshData() {
    giftpacks(rowOrder());
    tableView()->reloadData();
}

void LTotalDepositView::closeInforBar() {
    if (!inforbar()) return;
    lutils::close_info_bar(inforbar());
    // Forgetting the bar lets the next reloadData open a new one.
    inforbar(nullptr);
}

size_t LTotalDepositView::tableCellCount(TableView*) {
    // Seven packs make nine rows.
    return giftpacks() ? giftpacks().size() + BLANK_ROWS : 0;
}

Size LTotalDepositView::tableCellSize(TableView*) {
    // Measured on the first call and kept for the rest of the run, which spares building a row at
    // each query.
    static const Size size = measureRow();
    return size;
}

Size LTotalDepositView::tableCellSizeAt(TableView*, size_t) {
    static const Size size = measureRow();
    return size;
}

engine::TableViewCell* LTotalDepositView::tableCellAt(TableView* table, size_t index) {
    auto* row = table->dequeue<LDepositGiftpackCellView>();
    // Listeners are added on creation only. A reused row still has them, and adding them again
    // would run refreshData several times for one tap.
    if (!row) {
        row = LDepositGiftpackCellView::createWithCCB(winSize());
        row->addEventListener(LDepositGiftpackCellView::EVENT_AWARD_TAPPED, [this] { refreshData(); });
        row->addEventListener(LDepositGiftpackCellView::EVENT_CLOSE_DEPOSITPOPUP, [this] { closeInforBar(); });
    }
    row->depositGiftPackSpec(giftpacks().at(index));
    // A row already on stage has to be told that its pack changed; one that is not running yet is
    // left alone here.
    if (row->isRunning()) row->reloadData();
    return row;
}
