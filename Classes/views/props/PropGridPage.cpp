/*
 * Serves a page's stacks to its table as data source and keeps the selected stack and its mark
 * together, so that a row filled again gets the mark back.
 */
#include "Classes/views/props/PropGridPage.h"

#include "Classes/module/LUserProp.h"
#include "Classes/views/props/LPropInventoryCellView.h"
#include "Classes/views/props/LPropViewSmall.h"
#include "mlib/c++/MEvent.h"

void LPropGridPage::bind(engine::Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("layerDetailContainer", layerDetailContainer);
}

void LPropGridPage::showSelectEffect(LPropViewSmall* icon) {
    selection.showOn(icon);
    selected = icon->data();
}

size_t LPropGridPage::tableCellCount(engine::TableView*) {
    lastRowIndex = prop_grid::spacerIndex(stacks_.size());
    return prop_grid::rowCount(stacks_.size());
}

Size LPropGridPage::tableCellSize(engine::TableView*) {
    return prop_grid::rowSize(tableViewContent->contentSize());
}

engine::TableViewCell* LPropGridPage::tableCellAt(engine::TableView* tableView, size_t index) {
    auto* row = prop_grid::buildRow(tableView, tableViewContent, stacks_, index, this,
                                    [this](mlib::MEvent* event) { showDetail(event); });
    // The spacer holds no stacks and is passed over. Other rows are tested against the stacks at
    // this index, as a reused row may still carry the mark of another.
    if (!row->isForInfobar())
        selection.carryInto(row, selected && prop_grid::rowStacks(stacks_, index).contains(selected.get()));
    return row;
}
