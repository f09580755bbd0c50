/*
 * Keeps the table of one shelf's stacks, the selection, the scroll offset and the detail panel in
 * step. Stacks come from LMemory through initStacks into stacks_, from which the table builds its
 * rows, and reloadData repeats that path. A tap leads to showDetail, which marks the icon, puts a
 * new panel beside it and notes the offset for later reloads. Memory events lead back to
 * reloadData or change the selected stack. firstLoad has to run before refreshProps, which uses
 * the table unchecked.
 */
#include "Classes/views/props/LPropInventoryView.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserProp.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/props/LPropInventoryCellView.h"
#include "Classes/views/props/LPropInventoryDetailView.h"
#include "Classes/views/props/LPropViewSmall.h"
#include "Classes/views/shared/RowSize.h"
#include "mlib/c++/mlib_utils.h"

const LayoutLoader<LPropInventoryView> LPropInventoryViewLoader;

namespace {

constexpr float SCROLL_RATIO = 0.5f;
constexpr int FUSE_AT_LEAST = 4;

LMemory* memory() {
    return LMemory::SharedInstance();
}

}  // namespace

void LPropInventoryView::bind(engine::Bindings& layout) {
    LPropGridPage::bind(layout);
    layout.member("layerEmpty", layerEmpty);
    layout.member("btnConsumer", btnConsumer);
    layout.member("btnMaterial", btnMaterial);
    layout.member("btnGem", btnGem);
    layout.tap("onBackTapped", [] { MainScene::switchTab(TAB_HOME, nullptr, true); });
    layout.tap("onConsumerTapped", [this] { switchShelf(PROP_SHELF_CONSUMER); });
    layout.tap("onMaterialTapped", [this] { switchShelf(PROP_SHELF_MATERIAL); });
    layout.tap("onGemTapped", [this] { switchShelf(PROP_SHELF_GEM); });
}

void LPropInventoryView::onLoaded() {
    initStacks();
}

void LPropInventoryView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    // The lambdas hold this, so onExit has to take these listeners off before the page goes;
    // entering once more adds them anew.
    memory()->addEventListener(
        events::PROP_CAPACITY_EXPANDED, [this] { reloadData(); }, this);
    memory()->addEventListener(LMemory::EVENT_PROP_AMOUNT_UPDATE, this, &LPropInventoryView::onAmountUpdate);
    memory()->addEventListener(
        events::PROP_BOX_OPEN_SUCCESS, [this] { onBoxOpened(); }, this);
}

void LPropInventoryView::onExit() {
    memory()->removeEventListenerFor(this);
    FromLayout::onExit();
}

void LPropInventoryView::initStacks() {
    stacks_ = memory()->getPropStacksByShelf(shelf_);
    // Materials are sorted in another order than the other two shelves. Row indexes are worked out
    // from the order this leaves.
    mlib::sort_ccarray(stacks_, shelf_ == PROP_SHELF_MATERIAL ? lutils::sort_prop_with_family : lutils::sort_prop);
}

// Makes the table once; later calls return at the flag. reloadData runs before firstPropSelect,
// which takes the first of the sorted stacks and needs a built row to touch.
void LPropInventoryView::firstLoad() {
    if (!firstLoadPending) return;
    table = prop_grid::makeTable(this, tableViewContent);
    reloadData();
    firstPropSelect();
    firstLoadPending = false;
}

void LPropInventoryView::showShelfButtons() {
    btnConsumer->setSelected(shelf_ == PROP_SHELF_CONSUMER);
    btnMaterial->setSelected(shelf_ == PROP_SHELF_MATERIAL);
    btnGem->setSelected(shelf_ == PROP_SHELF_GEM);
}

void LPropInventoryView::reloadData() {
    initStacks();
    showShelfButtons();
    layerEmpty->setVisible(stacks_.empty());
    if (table) table->reloadData();
    // restoreOffset serves a single reload and is cleared here; without a table it waits for a
    // later one.
    if (restoreOffset && table) {
        restoreOffset = false;
        prop_grid::setOffsetStill(table, savedOffset);
        if (selected) selectIconOf(selected->propId());
    }
    // Applied after the restored offset, so storePos wins when both are set. canStorePos stays
    // true from the first panel on.
    if (canStorePos && table) prop_grid::setOffsetStill(table, storePos);
}

// Scrolls before asking for the cell, since getCellView finds only rows that are built, then moves
// the mark to the icon without opening a panel.
void LPropInventoryView::selectIconOf(unsigned propId) {
    const unsigned row = getIndexOfTable(propId);
    table->scrollToCellViewIfNotVisible(row, tableCellCount(table), tableCellSize(table), SCROLL_RATIO);
    if (auto* cell = table->getCellView(row))
        if (auto* icon = cell->getPropView(propId)) showSelectEffect(icon);
}

void LPropInventoryView::switchShelf(PropBagShelf_t newShelf) {
    if (shelf_ == newShelf) return showShelfButtons();
    shelf_ = newShelf;
    showShelfButtons();
    if (table) table->stopAllActions();
    reloadData();
    firstPropSelect();
}

void LPropInventoryView::removeDetail() {
    if (detail) detail->removeFromParent();
    detail.reset();
}

void LPropInventoryView::firstPropSelect() {
    // An empty shelf gives null here, which clears the selection and takes the old panel away.
    selected = stacks_.first();
    if (!selected) return removeDetail();
    if (!table) return;
    const unsigned row = getIndexOfTable(selected->propId());
    table->scrollToCellViewIfNotVisible(row, tableCellCount(table), tableCellSize(table), SCROLL_RATIO);
    if (auto* cell = table->getCellView(row)) cell->touchViewAtIndex(0);
}

unsigned LPropInventoryView::getIndexOfTable(unsigned propId) const {
    return stacks_.empty() ? 0 : prop_grid::rowOf(stacks_, propId);
}

void LPropInventoryView::showDetail(mlib::MEvent* event) {
    auto* icon = event->target<LPropViewSmall>();
    if (!icon) return;
    showSelectEffect(icon);
    // The weak pointer is dropped before the children go, so detail is already null when the icon
    // has no stack and the method ends early.
    detail.reset();
    layerDetailContainer->removeAllChildren();
    layerDetailContainer->setVisible(true);
    LUserProp* prop = icon->data();
    if (!prop) return;

    auto* panel = LPropInventoryDetailView::createWithCCB(engine::winSize());
    detail = panel;
    panel->propSelected(prop);
    if (prop->isTypeGem() && prop->amount() >= FUSE_AT_LEAST) panel->btnFuse()->setVisible(true);
    panel->addEventListener(events::REFRESH_PROPS, this, &LPropInventoryView::refreshProps);
    layerDetailContainer->addChild(panel);
    prop_grid::slideIn(layerDetailContainer, panel, icon, icon->height(), false);
    canStorePos = true;
    storePos = table->contentOffset();
}

void LPropInventoryView::refreshProps(mlib::MEvent*) {
    // Cleared before the reload, so that no row built in it takes the old frame over;
    // showSelectEffect makes a new one on the current icon.
    selection.clear();
    layerDetailContainer->setVisible(false);
    reloadData();
    // onAmountUpdate drops the selection at amount 0, and the first stack takes its place. With no
    // stack left the container stays hidden.
    if (!selected) selected = stacks_.first();
    if (!selected) return;
    const unsigned propId = selected->propId();
    const unsigned row = getIndexOfTable(propId);
    table->scrollToCellViewIfNotVisible(row, tableCellCount(table), tableCellSize(table), SCROLL_RATIO);
    if (auto* cell = table->getCellView(row)) {
        if (auto* icon = cell->getPropView(propId)) {
            showSelectEffect(icon);
            if (detail) detail->propSelected(icon->data());
        }
    }
    layerDetailContainer->setVisible(true);
    if (detail) detail->reloadData();
}

void LPropInventoryView::onAmountUpdate(mlib::MEvent* event) {
    unsigned propId = 0;
    int amount = 0;
    event->buffer().seekBegin() >> propId >> amount;
    if (!selected || selected->propId() != propId) return;
    selected->amount(amount);
    if (amount == 0) selected.reset();
}

void LPropInventoryView::onBoxOpened() {
    restoreOffset = true;
    if (table) savedOffset = table->contentOffset();
    reloadData();
}

Size LPropInventoryView::tableCellSizeAt(engine::TableView* table, size_t index) {
    const Size row = tableCellSize(table);
    // lastRowIndex is set by tableCellCount, so the count has to be asked for before the sizes.
    // For 7 stacks it is 2, and rows 0 and 1 keep the plain size.
    if (index != lastRowIndex) return row;
    // The spacer is as tall as the panel, so that the last stacks can be dragged up out from under it.
    const float panel = measureRow<LPropInventoryDetailView>(engine::winSize()).height;
    return {row.width, std::max(row.height, panel)};
}
