#pragma once

#include <array>

#include "Classes/views/common/View.h"

class LCardViewMedium;

/// A fan of the team's portraits, the captain's first, that toggles between the team tab and home.
class LBandButton : public FromLayout<LBandButton, "BandButton.ccbi"> {
public:
    Property<Ref<engine::Label>> lblTitle;
    Property<Ref<engine::Button>> btnCover;

    void reloadData();

    void onEnterTransitionFinished() override;
    void onExit() override;
    bool touchBegan(const engine::Touch& touch) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onBtnTapped();

    std::array<Ref<LCardViewMedium>, 5> cardViews;
};
