#pragma once

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

namespace mlib {
class MControl;
}
class LPropViewSmall;
class LUserFragment;

/// A row of the fragment list: a card's fragments, how far they go towards one card, and whether it can be fused.
/// A touch that the list passes on opens the dialog for one card or for several.
class LFragmentFuseCellView
    : public FromLayout<LFragmentFuseCellView, "FragmentFuseCellView.ccbi", engine::TableViewCell>,
      public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_CELL_TAPPED = "fragment_fuse_cell_tapped";
    static constexpr const char* EVENT_REFRESH_VIEW = "fragment_fuse_refresh_view";
    static constexpr const char* EVENT_SHOW_FUSE_VIEW = "show_fuse_view";

    /// Draws with the next `reloadData`.
    Property<Ref<LUserFragment>> prop;
    Property<bool> isPriority;
    Property<bool> isFuse;
    unsigned magicPropNum() const { return clonesForOne; }

    void reloadData();
    void showFuseView();
    void showOneFuseDialog();
    void showBatchFuseDialog();

    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showDetail();
    void listenForClose(mlib::MEventDispatcher* dialog);

    Ref<engine::Label> lblName;
    Ref<LPropViewSmall> viewProp;
    Ref<engine::Label> lblProgress;
    Ref<engine::Label> lblUserMagicPropNum;
    Ref<engine::Label> lblPropTheme;
    Ref<engine::Label> lblCollected;
    Ref<engine::Label> lblProgressTheme;
    Ref<engine::Node> layerProgress;
    Ref<engine::Node> layerNum;
    Ref<engine::Node> layerSpecial;
    Ref<engine::Label> lblProgressSpecial;
    Ref<engine::Label> lblProgressSpecialLabel;
    Ref<engine::Sprite> spriteAble;
    Ref<engine::Sprite> spriteDisable;
    Ref<engine::Sprite> spriteEquip;
    Ref<engine::Sprite> spriteMain;
    unsigned clonesForOne = 0;
};

/// The fusing page of the fragment screen: one row for each card that fragments work towards, the universal clones
/// that the player holds, and the switch that spends clones first.
class LFragmentFuseView : public FromLayout<LFragmentFuseView, "FragmentFuseView.ccbi">,
                          public engine::TableViewDataSource,
                          public engine::TableViewDelegate,
                          public mlib::MEventDispatcher {
public:
    Property<Ref<engine::TableView>> tableView;
    Property<Array<LUserFragment>> fragements;
    Property<bool> isPriorityUse;
    Property<bool> shouldCancelTouch;
    int fusingCardId() const { return fusing; }

    void reloadData();

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onPriorityTapped();
    void restoreOffset();

    Ref<engine::Node> tableViewContent;
    Ref<engine::Label> lblMagicSoulNum;
    Ref<engine::Button> btnPriority;
    Ref<engine::Label> lblPropEmpty;
    Ref<engine::Label> lblPriorityUse;
    Ref<engine::Scale9Sprite> spriteStageLabelBg;
    Ref<mlib::MControl> magicSoulLayer;
    Point lastContentOffset;
    int fusing = 0;
    bool shouldRestoreOffset = false;
};
