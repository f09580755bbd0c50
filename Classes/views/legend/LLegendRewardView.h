#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LGeneralRewardView;
class LReward;
class LRewardView;

/// The end of a duel with the legend: the victory or defeat banner, then what it paid and a closing word. A tap leads
/// home, and after a victory to the records.
class LLegendRewardView : public FromLayout<LLegendRewardView, "LegendRewardView.ccbi">, public mlib::MEventDispatcher {
public:
    Property<bool> won;
    Property<Array<LReward>> rewards;

    void reloadData();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onCloseTapped();

    Ref<LGeneralRewardView> viewGeneral;
    Ref<engine::Layer> layerShow, layerTitle, layerReward;
    Ref<LRewardView> viewReward;
    Ref<engine::Label> lblTapToContinue, lblDes;
    Ref<engine::Scale9Sprite> spriteBg;
};
