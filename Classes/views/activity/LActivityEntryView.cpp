/*
 * Couples a scrolling strip of activity entries with the page of the selected one. A selection
 * posted by the strip switches the page, and its scroll status sets the two arrows. A server reply
 * leads to a comparison of the listed activities, and the time-over event of LMemory leads there
 * by way of a new request. When the list differs, the strip object is replaced, so a pointer to it
 * must not be kept across an update.
 */
#include "Classes/views/activity/LActivityEntryView.h"

#include "Classes/memory/Hubs.h"
#include "Classes/memory/LMemory.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Names.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/activity/ActivityPages.h"
#include "Classes/views/activity/LActivityListView.h"
#include "Classes/views/home/MainScene.h"

const LayoutLoader<LActivityEntryView> LActivityEntryViewLoader;

void LActivityEntryView::bind(engine::Bindings& layout) {
    activityIdx(ACTIVITY_IDX_NONE);
    layout.member("btnClose", btnClose);
    layout.member("layerTableContent", layerTableContent);
    layout.member("btnPagePre", btnPagePre);
    layout.member("btnPageNext", btnPageNext);
    layout.member("layerContent", layerContent);
    layout.member("lblTitle", lblTitle);
    layout.tap("onCloseTapped", this, &LActivityEntryView::onCloseTapped);
    // The strip is looked up at the time of the tap, since a rebuild replaces it.
    layout.tap("onLeftTapped", [this] { tableView_->scrollLeft(); });
    layout.tap("onRightTapped", [this] { tableView_->scrollRight(); });
}

void LActivityEntryView::onLoaded() {
    btnPagePre()->setVisible(false);
    btnPageNext()->setVisible(false);
    reloadTableView();
}

// A new strip starts with no entries, selection or listeners, so both events are bound again here
// and the caller restores the selection. `tableView_` does not own the old strip: the removal may
// free it, and the pointer is overwritten before its next use.
void LActivityEntryView::reloadTableView() {
    if (tableView_) tableView_->removeFromParent();
    const Size size = layerTableContent()->contentSize();
    tableView_ = LActivityListView::create(size);
    tableView_->setIgnoresAnchorForPosition(false);
    tableView_->setAnchorPoint({0.5f, 0.5f});
    tableView_->setPosition(size.width * 0.5f, size.height * 0.5f);
    layerTableContent()->addChild(tableView_);
    tableView_->addEventListener(LActivityListView::EVENT_LIST_SELECTION_CHANGED, this,
                                 &LActivityEntryView::onSelectionChanged);
    tableView_->addEventListener(LActivityListView::EVENT_LIST_SCROLL_STATUS, this,
                                 &LActivityEntryView::onScrollStatus);
}

void LActivityEntryView::onScrollStatus(mlib::MEvent* event) {
    switch (LTableView::scrollStatusOf(event)) {
        case LIST_SCROLL_FITS:
            btnPagePre()->setVisible(false);
            btnPageNext()->setVisible(false);
            break;
        case LIST_SCROLL_MIDDLE:
            btnPagePre()->setVisible(true);
            btnPageNext()->setVisible(true);
            break;
        case LIST_SCROLL_AT_START:
            btnPagePre()->setVisible(false);
            btnPageNext()->setVisible(true);
            break;
        case LIST_SCROLL_AT_END:
            btnPagePre()->setVisible(true);
            btnPageNext()->setVisible(false);
            break;
    }
}

void LActivityEntryView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    getAllActivities(true);
    LMemory::SharedInstance()->addEventListener(
        events::OPERATIONAL_ACT_TIME_OVER, [this] { getAllActivities(false); }, this);
    // Comes before the scroll, because getListIndex gives 0 for every index until the strip has
    // filled its list.
    reloadData();
    tableView_->makeCellVisible(tableView_->getListIndex(activityIdx()), 0);
    lastCellCount = static_cast<int>(tableView_->cellCount());
}

void LActivityEntryView::onExit() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    FromLayout::onExit();
}

// The request holds the tab until the reply. A failed reply is marked as handled and leaves strip
// and page as they are.
void LActivityEntryView::getAllActivities(bool background) {
    auto* request = LMessageCenter::SharedInstance()->getAllUserActivities();
    request->onSuccess([self = Ref(this)] { self->updateActivityIndexList(); });
    request->onError([self = Ref(this)](LHttpResponse& reply) { reply.isErrorHandled(true); });
    request->isBackground(background);
    request->send();
}

// Without `force` the index already shown is left alone, which keeps its page; reloadData forces a
// fresh one. The strip only stores the index here: its cells take up the selection when they are
// next built.
void LActivityEntryView::touchActivity(unsigned index, bool force) {
    if (!force && index == activityIdx()) return;
    activityIdx(index);
    lblTitle()->setText(lutils::get_activity_name(index));
    tableView_->activityIdx(index);
    layerContent()->removeAllChildren();
    if (engine::Node* page = getActivityNode(index)) {
        layerContent()->addChild(page);
        selActView(page);
    }
}

engine::Node* LActivityEntryView::getActivityNode(unsigned index) {
    return activity_pages::create(index, layerContent()->contentSize());
}

void LActivityEntryView::reloadData() {
    touchActivity(activityIdx(), true);
    tableView_->reloadData();
}

void LActivityEntryView::onSelectionChanged(mlib::MEvent* event) {
    auto* cell = event->target<LActivityIndexCellView>();
    if (!cell) return;
    touchActivity(cell->activityIdx(), false);
    updateActivityIndexList();
}

void LActivityEntryView::updateActivityIndexList() {
    // A copy, because cellVisible refers to the very list that the next call overwrites, and the
    // strip itself is replaced further down.
    const std::vector<unsigned> oldList = tableView_->cellVisible();
    tableView_->updateCellCountAndVisible();
    const int count = static_cast<int>(tableView_->cellCount());
    // The same number can hide a change, when one activity ends as another starts: the lists are compared.
    if (count == lastCellCount && tableView_->cellVisible() == oldList) {
        activity_pages::refresh(activityIdx(), selActView());
        return;
    }
    lastCellCount = count;
    reloadTableView();
    // The new strip's list is empty, so without this the check below would take every index for
    // one that has ended.
    tableView_->updateCellCountAndVisible();
    if (!tableView_->isActivityVisible(activityIdx()))
        activityIdx(tableView_->getNextVisibleIdx(activityIdx(), oldList));
    reloadData();
    tableView_->makeCellVisible(tableView_->getListIndex(activityIdx()), 0);
    touchActivity(activityIdx(), false);
}

void LActivityEntryView::onCloseTapped() {
    MainScene::switchTab(TAB_HOME);
}
