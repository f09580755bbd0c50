#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/props/GemPanel.h"
#include "Classes/views/props/PropGrid.h"
#include "mlib/c++/MEventDispatcher.h"

namespace mlib {
class MEvent;
}
class LGemBagDetailView;
class LGemTransformView;
class LUserProp;

/// The gem bag: every gem the player owns, five to a row, and the panel of the one tapped, which fuses or transforms
/// it. The selection follows the prop, so it comes back on the stacks of a gem that a transform left in the bag.
class LGemBagView : public FromLayout<LGemBagView, "GemBagView.ccbi">, public engine::TableViewDataSource {
public:
    void reloadData();
    void showSelectEffect(LPropViewSmall* icon);
    void showDetail(mlib::MEvent* event);
    void refreshProps(mlib::MEvent* event);

    const Array<LUserProp>& gems() const { return stacks; }
    int selectedPropId() const { return selectedId; }
    LPropTableView* tableView() const { return table; }

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;

    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;

    Ref<engine::Node> tableViewContent;
    Ref<engine::Node> layerDetailContainer;
    Ref<LPropTableView> table;
    Array<LUserProp> stacks;
    PropSelection selection;
    Size rowSize;
    unsigned lastRowIndex = 0;
    int selectedId = -1;
};

/// The panel of one gem of the gem bag: its fusion and its transform into another kind of the same level.
class LGemBagDetailView : public FromLayout<LGemBagDetailView, "GemBagDetailView.ccbi">, public mlib::MEventDispatcher {
public:
    Property<Ref<LUserProp>> propSelected;
    LGemTransformView* transformView() const { return transform; }

    void adjust();
    void onGemFuseTapped();
    void onGemTransformTapped();

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onTransformed(mlib::MEvent* event);

    GemPanel panel;
    Ref<engine::Button> btnGemTransform;
    engine::Weak<LGemTransformView> transform;
};
