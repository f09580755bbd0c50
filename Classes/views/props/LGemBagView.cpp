/*
 * Shows the player's gems in a sorted grid and slides in a panel for the gem tapped. The panel
 * opens the fuse or transform dialog and reports back with REFRESH_PROPS, whose optional bool
 * tells the bag whether to keep the panel open. The bag then fetches the stacks again and rebuilds
 * the grid. The selection is held as a prop id, not as a row, so it survives a new order of the
 * stacks.
 */
#include "Classes/views/props/LGemBagView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserProp.h"
#include "Classes/specs/LGemConfigSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/props/GemRules.h"
#include "Classes/views/props/LGemTransformView.h"
#include "Classes/views/props/LPropInventoryCellView.h"
#include "Classes/views/props/LPropViewSmall.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LGemBagView> LGemBagViewLoader;
const LayoutLoader<LGemBagDetailView> LGemBagDetailViewLoader;

namespace {

LMemory* memory() {
    return LMemory::SharedInstance();
}

}  // namespace

void LGemBagView::bind(engine::Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("layerDetailContainer", layerDetailContainer);
    layout.tap("onBackTapped", [] { MainScene::popTab(true); });
}

void LGemBagView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    // Made once and kept, since the page can be entered more than once.
    if (!table) table = prop_grid::makeTable(this, tableViewContent);
    memory()->addEventListener(
        events::PROP_CAPACITY_EXPANDED, [this] { reloadData(); }, this);
    reloadData();
}

void LGemBagView::onExit() {
    // Ends the listening begun on entering. The listener holds a bare pointer to this page, so it
    // must not outlast it, and a second entry would otherwise add it twice.
    memory()->removeEventListenerFor(this);
    FromLayout::onExit();
}

void LGemBagView::reloadData() {
    stacks = memory()->getGemProps();
    mlib::sort_ccarray(stacks, lutils::sort_prop);
    // Set before the table reloads, because tableCellCount derives the number of rows from it: an
    // index of 3 means 4 rows.
    lastRowIndex = prop_grid::spacerIndex(stacks.size());
    if (table) table->reloadData();
}

size_t LGemBagView::tableCellCount(engine::TableView*) {
    return lastRowIndex + 1;
}

Size LGemBagView::tableCellSize(engine::TableView*) {
    // Kept because showDetail passes the row height to slideIn.
    rowSize = prop_grid::rowSize(tableViewContent->contentSize());
    return rowSize;
}

engine::TableViewCell* LGemBagView::tableCellAt(engine::TableView* tableView, size_t index) {
    // The rebuilt rows put the selection on the stacks of the gem in the panel.
    return prop_grid::buildRow(
        tableView, tableViewContent, stacks, index, this, [this](mlib::MEvent* event) { showDetail(event); },
        [this](LPropInventoryCellView* row) { selection.carryInto(row, false); }, selectedId,
        [this](LPropViewSmall* icon) { showSelectEffect(icon); });
}

void LGemBagView::showSelectEffect(LPropViewSmall* icon) {
    selection.showOn(icon);
}

// Does nothing for a null event or an icon without a prop, so the panel that is open stays.
void LGemBagView::showDetail(mlib::MEvent* event) {
    auto* icon = event ? event->target<LPropViewSmall>() : nullptr;
    if (!icon || !icon->data()) return;
    selectedId = static_cast<int>(icon->data()->propId());
    showSelectEffect(icon);
    // Takes out the former panel first, so that the container holds one at a time.
    layerDetailContainer->removeAllChildren();
    layerDetailContainer->setVisible(true);
    auto* panel = LGemBagDetailView::createWithCCB(engine::winSize());
    // Set before the panel is added, as it draws this prop when its enter transition ends.
    panel->propSelected(icon->data());
    panel->addEventListener(events::REFRESH_PROPS, this, &LGemBagView::refreshProps);
    layerDetailContainer->addChild(panel);
    prop_grid::slideIn(layerDetailContainer, panel, icon, rowSize.height, false);
}

void LGemBagView::refreshProps(mlib::MEvent* event) {
    // Drops the marked icon before the rows are rebuilt; with selectedId kept, tableCellAt passes
    // the id on so the gem can be marked again.
    selection.clear();
    const bool* keep = event ? event->context<bool>() : nullptr;
    // No event, no context or false all close the panel and forget the gem.
    if (!keep || !*keep) {
        layerDetailContainer->setVisible(false);
        selectedId = -1;
    }
    reloadData();
}

void LGemBagDetailView::bind(engine::Bindings& layout) {
    panel.bind(layout, "btnGemFuse");
    layout.member("btnGemTransform", btnGemTransform);
    layout.tap("onGemFuseTapped", this, &LGemBagDetailView::onGemFuseTapped);
    layout.tap("onGemTransformTapped", this, &LGemBagDetailView::onGemTransformTapped);
}

void LGemBagDetailView::onLoaded() {
    panel.load();
}

void LGemBagDetailView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    panel.draw(propSelected());
    adjust();
}

void LGemBagDetailView::adjust() {
    panel.adjust(btnGemTransform);
}

void LGemBagDetailView::onGemFuseTapped() {
    if (!propSelected()) return;
    // This event carries no context, so a bag that hears it closes the panel.
    panel.openBatchFuse(propSelected(), this, [this] { dispatchEvent(events::REFRESH_PROPS); });
}

void LGemBagDetailView::onGemTransformTapped() {
    const LPropSpec* gem = propSelected() ? propSelected()->getProp() : nullptr;
    LGemConfigSpec* old = gems::configOf(gem);
    // Cleared before the early return, so that transformView does not hand out an earlier dialog
    // when the gem has no config.
    transform.reset();
    if (!old) return;
    auto* dialog = LGemTransformView::createWithCCB(engine::winSize());
    transform = dialog;
    dialog->oldGemSpec(old);
    dialog->oldUserProp(propSelected());
    dialog->newUserProps(gems::transformCandidates(gem));
    dialog->addEventListener(LGemTransformView::EVENT_GEM_TRANSFORM, this, &LGemBagDetailView::onTransformed);
    mlib::MScreenManager::popupWithAnimation(dialog);
}

void LGemBagDetailView::onTransformed(mlib::MEvent* event) {
    panel.icon()->data(propSelected());
    const int* left = event->context<int>();
    // With 3 gems left the panel stays open; with 0, or no count, it closes. The event carries the
    // address of this local, so a listener has to read it during the dispatch and must not store
    // it.
    bool keep = left && *left != 0;
    dispatchEvent(mlib::MEvent(events::REFRESH_PROPS, &keep));
}
