/*
 * Declares a map button that holds one stage and draws itself from it. The owner hands the stage
 * over through `data`, which redraws at once, and calls `reloadData` when the player's state has
 * changed but the stage has not.
 */
#pragma once

#include "Classes/views/common/View.h"

class LCardViewMedium;
class LStageConfigSpec;

/// A stage as a button on a map. A tap leads straight to its fight.
class LStageButton : public FromLayout<LStageButton, "StageButton.ccbi"> {
public:
    Property<Ref<engine::Button>> btn;

    LStageConfigSpec* data() const { return stage; }
    // Null is accepted: the button then ignores taps and keeps its last look.
    void data(LStageConfigSpec* newStage);
    void reloadData();

    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showReachedStage();
    void showPressed(bool isPressed);
    void onTapped(engine::Control* sender, engine::ControlEvent event);

    Ref<LStageConfigSpec> stage;
    Ref<engine::Layer> layerBoss;
    Ref<engine::Layer> layerMask;
    Ref<LCardViewMedium> cardView;
    Ref<engine::Label> lblStageName;
    Ref<engine::Layer> layerEnergy;
    Ref<engine::Label> lblEnergyCost;
    Ref<engine::Layer> layerLeftTimes;
    Ref<engine::Label> lblLeftTimes;
    Ref<engine::Sprite> rating;
    Ref<engine::Scale9Sprite> stageNameBg;

    // As the layout has them.
    float nameFontSize = 0;
    // Taken from the energy label, but used for the attempts as well.
    Color3 plainText;
};
