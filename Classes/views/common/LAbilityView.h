#pragma once

#include "Classes/views/common/View.h"

namespace engine {
class BitmapLabel;
}

/// Counts the player's battle ability from its old value to its new one, then closes. Set both, then show it as a
/// popup.
class LAbilityView : public FromLayout<LAbilityView, "AbilityView.ccbi"> {
public:
    /// Where the count ends, and where it stands.
    Property<float> ability;
    Property<float> abilityCur;

    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void onCloseTapped();
    void updateAbility();
    void showCurrent();

    Ref<engine::BitmapLabel> lblAbility;
    float step = 1;
};
