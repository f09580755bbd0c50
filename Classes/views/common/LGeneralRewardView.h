#pragma once

#include "Classes/views/common/View.h"

/// The victory or defeat banner at the top of a result screen, 640 by 260: `<LGeneralRewardView name="viewGeneral"/>`.
/// It is invisible until `showEff`.
class LGeneralRewardView : public FromLayout<LGeneralRewardView, "GeneralRewardView.ccbi"> {
public:
    /// Starts the effect with the next frame and returns its seconds.
    float showEff(bool isVictory);

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<engine::Layer> viewDefeat;
    Ref<engine::Sprite> spriteHalo;
    Ref<engine::Layer> viewVictory;
};
