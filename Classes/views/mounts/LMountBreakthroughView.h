#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewMedium;
class LMountListView;
class LUserMount;

/// What the breakthrough tab is opened with, and what the shop hands back to it: the training page's mount, to go
/// back to, and the mount chosen for the breakthrough.
class LMountBreakthroughContext : public engine::Object {
public:
    static LMountBreakthroughContext* create(LUserMount* train, LUserMount* bkth);

    Property<Ref<LUserMount>> train;
    Property<Ref<LUserMount>> bkth;
};

/// A mount's breakthrough: its bonuses, what the next level adds and asks, and the button.
class LMountBreakthroughView : public FromLayout<LMountBreakthroughView, "MountBreakthroughView.ccbi">,
                               public LMainSceneTab {
public:
    /// Set without drawing.
    Property<Ref<LUserMount>> userMount;

    void onTabShown() override {}
    void reloadData() override;
    bool isStoneEnough() const;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showNextLevel();
    void alignRows();
    void placeSpeedRow();
    void placeCostRow();
    void onBreakthroughTapped();
    void onMountTapped();
    void onCloseTapped();
    void offerShop();
    void showEffect();
    unsigned stonesHeld() const;

    Ref<engine::Label> lblStoneAmount, lblName, lblSelectTip, lblReduceDamage, lblHit, lblTough, lblMaxed;
    Ref<LCardViewMedium> viewMount;
    Ref<engine::Layer> layerBuff, layerNextLevel, layerCost;
    Ref<engine::Sprite> spriteBuff, spriteBuffArrow, spriteBKTHLevelArrow, spriteSpeed, spriteCost;
    Ref<engine::Label> lblBuffTitle, lblBuffCur, lblBuffNext, lblBKTHLevelTitle, lblBKTHLevelCur, lblBKTHLevelNext;
    Ref<engine::Label> lblRequireTitle, lblRequire, lblCostTitle, lblCost;
    Ref<engine::Button> btnBreakthrough;
};

/// The mounts that may break through, to choose one.
class LMountBreakthroughListView : public FromLayout<LMountBreakthroughListView, "MountBreakthroughListView.ccbi">,
                                   public mlib::MEventDispatcher,
                                   public LMainSceneTab {
public:
    void onTabShown() override {}
    void reloadData() override;
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onCellTapped(mlib::MEvent* event);

    Ref<LMountListView> tableView;
    Ref<engine::Layer> layerEmpty, tableViewContent;
    Ref<engine::Scale9Sprite> spriteEmptyBG;
    Ref<engine::Label> lblEmpty;
};
