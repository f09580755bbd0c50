#pragma once

#include <string>

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"
#include "mlib/ccext/MDragDownView.h"

/// The fairyland page of the stable: what an entry costs, the turning transfer circle, the rules that the player pulls
/// down, and the way in, which leads through the team check.
class LFairyLandView : public InLayout<LFairyLandView>, public mlib::MEventDispatcher, public MDragDownViewListener {
public:
    LFairyLandView();

    /// The cost row.
    void reloadData();
    void dragDownViewAction(MDragDownView* view) override;
    void onEnterTransitionFinished() override;

    Property<Ref<engine::Layer>> layerTicket;
    Property<Ref<engine::Sprite>> spriteTicket;
    Property<Ref<engine::Label>> lblDes;
    Property<Ref<engine::Label>> lblNum;
    Property<Ref<engine::Sprite>> spriteTransferCircle;
    Property<Ref<MDragDownView>> viewDragDown;
    Property<Ref<engine::Layer>> layerRuleDesc;
    Property<Ref<engine::Scale9Sprite>> spriteRuleDescBG;
    Property<Ref<engine::Label>> lblRuleDesc;
    Property<Ref<engine::Node>> nodeRuleMinSize;
    Property<Ref<engine::Node>> nodeRuleMaxSize;
    Property<Ref<engine::Layer>> layerRuleDescDragBar;
    Property<Ref<engine::Sprite>> spriteRuleDescDragIcon;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onEnterTapped();
    /// Keeps the plate under the part of the panel that shows.
    void fitRulePlate();

    Ref<engine::Layer> layerRuleDescTitle;
    Ref<engine::Sprite> spriteRuleDescTitleBG;
    Ref<engine::Label> lblRuleDescTitle;
    /// Whether this player has seen the rules opened once.
    std::string ruleShownKey;
    float panelHeight = 0;
};
