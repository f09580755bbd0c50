#pragma once

#include "Classes/views/props/PropGridPage.h"

namespace mlib {
class MEvent;
}
class LPropInventoryDetailView;
class LUserProp;

/// The shelves of the prop bag. A shelf of a prop is its row's "shelf".
enum PropBagShelf_t : unsigned { PROP_SHELF_CONSUMER = 1, PROP_SHELF_MATERIAL = 2, PROP_SHELF_GEM = 3 };

/// The props page of the bag: the stacks of one shelf, five to a row, and the panel of the one tapped, which sells,
/// opens or fuses it. The bag calls `firstLoad` when it shows the page; as a tab of its own the page does so itself.
class LPropInventoryView : public FromLayout<LPropInventoryView, "PropInventoryView.ccbi", LPropGridPage> {
public:
    void firstLoad();
    void reloadData() override;
    void onTabShown() override { firstLoad(); }

    void initStacks();
    void firstPropSelect();
    void showDetail(mlib::MEvent* event) override;
    void refreshProps(mlib::MEvent* event);
    unsigned getIndexOfTable(unsigned propId) const;

    PropBagShelf_t shelf() const { return shelf_; }
    LPropInventoryDetailView* viewDetail() const { return detail; }
    Size tableCellSizeAt(engine::TableView* table, size_t index) override;

    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void switchShelf(PropBagShelf_t shelf);
    void showShelfButtons();
    void selectIconOf(unsigned propId);
    void onAmountUpdate(mlib::MEvent* event);
    void onBoxOpened();
    void removeDetail();

    Ref<engine::Node> layerEmpty;
    Ref<engine::Button> btnConsumer;
    Ref<engine::Button> btnMaterial;
    Ref<engine::Button> btnGem;
    /// The panel belongs to the detail container; it is forgotten when it goes, also when it removes itself.
    engine::Weak<LPropInventoryDetailView> detail;
    Point storePos;
    Point savedOffset;
    PropBagShelf_t shelf_ = PROP_SHELF_CONSUMER;
    bool canStorePos = false;
    bool restoreOffset = false;
};
