/*
 * Puts a table where the layout has its placeholder and feeds it from LMemory's notices. The row
 * count and the rows are read from that list when the table asks, so a change in the list needs a
 * reloadData before the table can show it.
 */
#include "Classes/views/boot/LNoticeView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LNotices.h"
#include "Classes/views/boot/LNoticeCellView.h"
#include "Classes/views/boot/ListPlace.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LNoticeView> LNoticeViewLoader;

void LNoticeView::bind(engine::Bindings& layout) {
    layout.member("placeholderList", placeholderList);
    layout.tap("onCloseTapped", this, &LNoticeView::onCloseTapped);
}

void LNoticeView::onLoaded() {
    table = createTableAt(placeholderList, this);
    // Read from the top, in the order of the landing scene's list of the same notices.
    table->setFillOrder(engine::TableView::FillOrder::TopDown);
    table->setDelegate(this);
    addChild(table);
}

void LNoticeView::onEnterTransitionFinished() {
    LMemory::SharedInstance()->refreshNotices();
    // Follows the refresh, so that the table counts the list as the refresh has left it.
    reloadData();
    Layer::onEnterTransitionFinished();
}

void LNoticeView::reloadData() {
    table->reloadData();
}

void LNoticeView::onCloseTapped() {
    mlib::MScreenManager::closePopup(this);
}

size_t LNoticeView::tableCellCount(engine::TableView*) {
    return LMemory::SharedInstance()->notices().size();
}

Size LNoticeView::tableCellSize(engine::TableView*) {
    return LNoticeCellView::rowSize();
}

engine::TableViewCell* LNoticeView::tableCellAt(engine::TableView*, size_t index) {
    auto* row = table->dequeue<LNoticeCellView>();
    if (!row) row = LNoticeCellView::createWithCCB(contentSize());
    row->notice(LMemory::SharedInstance()->notices().at(index));
    // Must follow the assignment above, which it reads; until then a reused row still has its
    // former notice's picture and title.
    row->reloadData();
    return row;
}
