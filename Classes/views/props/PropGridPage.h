#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/props/PropGrid.h"
#include "Classes/views/shared/LMainSceneTab.h"

namespace mlib {
class MEvent;
}
class LUserProp;

/// A page of a prop table on which one stack is selected at a time: the selection follows that stack through the
/// rows as the table builds them, and a tap on a stack shows its panel (`showDetail`). LGemView and LPropInventoryView
/// are such pages.
class LPropGridPage : public engine::Layer,
                      public engine::LayoutClient,
                      public engine::TableViewDataSource,
                      public LMainSceneTab {
public:
    LUserProp* selectProp() const { return selected; }
    const Array<LUserProp>& stacks() const { return stacks_; }
    LPropTableView* tableView() const { return table; }

    void showSelectEffect(LPropViewSmall* icon);
    virtual void showDetail(mlib::MEvent* event) = 0;

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;

protected:
    /// Binds the table's place and the panel's container.
    void bind(engine::Bindings& layout) override;

    Ref<engine::Node> tableViewContent;
    Ref<engine::Node> layerDetailContainer;
    Ref<LPropTableView> table;
    Array<LUserProp> stacks_;
    PropSelection selection;
    Ref<LUserProp> selected;
    unsigned lastRowIndex = 0;
    bool firstLoadPending = true;
};
