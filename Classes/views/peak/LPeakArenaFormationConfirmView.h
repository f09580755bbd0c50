#pragma once

#include "Classes/views/peak/PeakTeamsPopup.h"

/// The last step before a peak arena fight: the three teams, which may be reordered or changed for this fight alone,
/// and a switch that keeps those changes for good when the fight starts.
class LPeakArenaFormationConfirmView
    : public FromLayout<LPeakArenaFormationConfirmView, "PeakArenaFormationConfirmView.ccbi", LPeakArenaTeamsPopup> {
public:
    static constexpr const char* EVENT_RELOAD = "event_peak_arena_formation_confirm_view_reloaddata";

    /// From now on the teams change for the coming fight only.
    LPeakArenaFormationConfirmView();
    /// Shows a new one as the peak arena's popups are shown.
    static void open();

    void onCloseTapped();
    void onSyncTapped();
    void onFightTapped();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    const char* reloadEvent() const override { return EVENT_RELOAD; }
    bool swapsForFight() const override { return true; }
    void (*opener() const)() override { return &open; }
    void startFight();
    void showSyncSwitch();

    Ref<engine::Sprite> spriteSelected, spriteUnselected;
};
