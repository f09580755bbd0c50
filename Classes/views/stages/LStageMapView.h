#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "Classes/views/stages/LStageSmallView.h"
#include "mlib/ccext/MScrollView.h"

class LStageButton;

/// A campaign's stages along a road on a scrolling map. A tap on one opens its pop-up.
class LStageMapView : public InLayout<LStageMapView>, public mlib::MEventDispatcher {
public:
    static constexpr size_t NODE_COUNT = 10;
    using Nodes = std::array<Ref<LStageSmallView>, NODE_COUNT>;

    /// Each map has a layout of its own.
    static LStageMapView* createWithCCB(unsigned map, Size size);

    LStageMapView();

    /// The last stage first. They are placed when the map enters the screen.
    Property<Array<LStageConfigSpec>> stages;
    Property<Ref<MScrollView>> scrollView;

    /// The first stage's node first.
    const Nodes& stageViews() const { return nodes; }

    void reloadData();
    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    bool isPlayerInUpperHalf() const;
    void onStagePopUp(const LStageSmallView* node);

    Ref<engine::Layer> layerStageView;
    Ref<LStageButton> stageButton;
    Nodes nodes;
};
