#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardTableView;
class LUserCard;
namespace mlib {
class MControl;
}

/// The fragment screen's page of the cards that can be broken down into universal clones. After each breakdown it
/// posts events::CARDBREAKDOWN_REFRESH_VIEW on itself.
class LCardBreakDownDetailView : public InLayout<LCardBreakDownDetailView>,
                                 public mlib::MEventDispatcher,
                                 public LMainSceneTab {
public:
    /// Those last listed.
    Property<Array<LUserCard>> cards;

    void reloadData() override;
    /// Its host reloads it.
    void onTabShown() override {}
    void firstLoad();
    void openBreakDownDialog(LUserCard* card);

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onTipsTapped();
    void onBreakDownDialog(mlib::MEvent* event);
    /// Shows the table, or else the notice that nothing can be broken down.
    void tapButton();

    Ref<engine::Node> tableViewContent;
    Ref<LCardTableView> tableView;
    Ref<engine::Label> lblMagicSoulNum;
    Ref<engine::Label> lblTips;
    Ref<engine::Scale9Sprite> spriteStageLabelBg;
    Ref<engine::Layer> emptyCardLayer;
    Ref<mlib::MControl> magicSoulLayer;
    bool firstLoadPending = true;
};
