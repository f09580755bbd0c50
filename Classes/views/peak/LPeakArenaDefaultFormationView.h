#pragma once

#include "Classes/views/peak/PeakTeamsPopup.h"

/// The order of the three peak arena teams, one above the other: two buttons swap neighbours for good, and a tap on a
/// place opens the team editor, or the card picker for an empty one, on that team.
class LPeakArenaDefaultFormationView
    : public FromLayout<LPeakArenaDefaultFormationView, "PeakArenaDefaultFormationView.ccbi", LPeakArenaTeamsPopup> {
public:
    static constexpr const char* EVENT_RELOAD = "event_peak_arena_default_formation_view_reloaddata";

    /// Shows a new one as the peak arena's popups are shown.
    static void open();

    void onCloseTapped();

private:
    void bind(engine::Bindings& layout) override;
    const char* reloadEvent() const override { return EVENT_RELOAD; }
    bool swapsForFight() const override { return false; }
    void (*opener() const)() override { return &open; }
};
