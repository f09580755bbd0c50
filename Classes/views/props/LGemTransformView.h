#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "Classes/views/props/AmountPicker.h"
#include "mlib/c++/MEventDispatcher.h"

namespace mlib {
class MEvent;
}
class LGemConfigSpec;
class LPropSpec;
class LPropViewSmall;
class LUserProp;

/// The popup that changes gems of a stack into as many of another kind of the same level, for coins or for cash.
/// After a transform it closes and posts EVENT_GEM_TRANSFORM with the amount left in the stack.
class LGemTransformView : public FromLayout<LGemTransformView, "GemTransformView.ccbi">, public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_GEM_TRANSFORM = "EVENT_GEM_TRANSFORM";
    static constexpr unsigned DESTINATIONS = 8;
    /// The destinations that are offered; the other views stay empty.
    static constexpr unsigned OFFERED = 6;

    // Set by the opener before it shows the popup.
    Property<Ref<LGemConfigSpec>> oldGemSpec;
    Property<Ref<LUserProp>> oldUserProp;
    Property<Array<LUserProp>> newUserProps;

    LPropSpec* newProp() const { return destination; }
    unsigned amount() const { return picker.amount(); }

    void reloadData();
    void resetSlider();
    void onGemTapped(mlib::MEvent* event);
    void onChangeTapped();

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showPrice(long long amount);
    bool paysInCoin() const;

    AmountPicker picker{amount_styles::GEM_TRANSFORM};
    Ref<LPropViewSmall> gemSrc;
    Ref<engine::Label> lblCoin;
    Ref<engine::Label> lblCash;
    Ref<engine::Label> lblName;
    Ref<engine::Node> layerMoney;
    Ref<engine::Sprite> iconCoin;
    Ref<engine::Sprite> iconCash;
    Ref<engine::Sprite> spriteSelectBg;
    Ref<engine::Button> btnChange;
    Ref<engine::Label> lblCostTitle;
    std::array<Ref<LPropViewSmall>, DESTINATIONS> destinations;
    Ref<LPropSpec> destination;
    Ref<engine::Sprite> spriteSelect;
    Ref<engine::Sprite> spriteHighlight;
    unsigned destinationId = 0;
};
