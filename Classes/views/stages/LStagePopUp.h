#pragma once

#include "Classes/views/common/View.h"

namespace engine {
class BitmapLabel;
}
class LRewardView;
class LStageConfigSpec;

/// What a node of the stage map opens: the stage's cost, the choice between its normal and its elite form, its loot and
/// the way in.
class LStagePopUp : public FromLayout<LStagePopUp, "StagePopUp.ccbi"> {
public:
    Property<Ref<LStageConfigSpec>> stage;

    void reloadData();
    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void showModes();
    void switchMode(unsigned stageType, engine::Button* chosen);
    void onEnterTapped();
    void onViewLootTapped();

    Ref<engine::Label> lblName;
    Ref<engine::BitmapLabel> lblLeftTimes;
    Ref<engine::Layer> viewLeftTimes;
    Ref<engine::Label> lblEnergy;
    // The two that end in Pass stand for a form that has been cleared.
    Ref<engine::Button> btnNormal;
    Ref<engine::Button> btnNormalPass;
    Ref<engine::Button> btnElite;
    Ref<engine::Button> btnElitePass;
};

/// The panel of a stage's own drops, under its pop-up.
class LStageLootView : public FromLayout<LStageLootView, "StageLootView.ccbi"> {
public:
    Property<Ref<LRewardView>> viewReward;

private:
    void bind(engine::Bindings& layout) override;
};
