#pragma once

#include <array>

#include "Classes/views/common/View.h"

namespace mlib {
class MEvent;
}
class LPeakArenaCardViewSmall;

/// The order of the three peak arena teams, one above the other: two buttons swap neighbours for good, and a tap on a
/// place opens the team editor, or the card picker for an empty one, on that team.
class LPeakArenaDefaultFormationView
    : public FromLayout<LPeakArenaDefaultFormationView, "PeakArenaDefaultFormationView.ccbi"> {
public:
    static constexpr const char* EVENT_RELOAD = "event_peak_arena_default_formation_view_reloaddata";

    ~LPeakArenaDefaultFormationView() override;
    /// Shows a new one as the peak arena's popups are shown.
    static void open();

    void reloadData();
    void onEnterTransitionFinished() override;

    void onCloseTapped();
    void onSwap12Tapped();
    void onSwap23Tapped();
    void formationCardTapped(mlib::MEvent* event);

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void swap(unsigned from, unsigned to);
    void switchBandSelect(mlib::MEvent* event);

    std::array<std::array<Ref<LPeakArenaCardViewSmall>, 5>, 3> formationCards;
    bool listening = false;
};
