#pragma once

#include <array>

#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"

namespace engine {
class Label;
}
namespace mlib {
class MControl;
}
class LBandCardViewSmall;

/// The home screen's summary of the main formation: the captain and four more cards, supply and battle ability.
class LBandView : public FromLayout<LBandView, "BandView.ccbi"> {
public:
    /// One of the four cells beside the captain's, from 0.
    LBandCardViewSmall* bandCard(size_t index) const { return cells.at(index); }
    void reloadData(bool animate);

    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void listenForTaps(LBandCardViewSmall* cell);
    static void switchBandSelect(const LBandCardViewSmall* cell);

    Ref<LBandCardViewSmall> bandCardCaptain;
    std::array<Ref<LBandCardViewSmall>, 4> cells;
    Ref<engine::Label> lblSupply;
    Ref<engine::Label> lblAbility;
    Ref<engine::Label> lblTitle;
    Ref<mlib::MControl> supplyLayer;
    Ref<mlib::MControl> abilityLayer;
};
