#pragma once

#include <array>

#include "Classes/views/common/View.h"

namespace mlib {
class MEvent;
}
class LPeakArenaCardViewSmall;

/// The last step before a peak arena fight: the three teams, which may be reordered or changed for this fight alone,
/// and a switch that keeps those changes for good when the fight starts.
class LPeakArenaFormationConfirmView
    : public FromLayout<LPeakArenaFormationConfirmView, "PeakArenaFormationConfirmView.ccbi"> {
public:
    static constexpr const char* EVENT_RELOAD = "event_peak_arena_formation_confirm_view_reloaddata";

    /// From now on the teams change for the coming fight only.
    LPeakArenaFormationConfirmView();
    ~LPeakArenaFormationConfirmView() override;
    /// Shows a new one as the peak arena's popups are shown.
    static void open();

    void reloadData();
    void onEnterTransitionFinished() override;

    void formationCardTapped(mlib::MEvent* event);
    void onCloseTapped();
    void onSwap12Tapped();
    void onSwap23Tapped();
    void onSyncTapped();
    void onFightTapped();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void swap(unsigned from, unsigned to);
    void switchBandSelect(mlib::MEvent* event);
    void startFight();
    void showSyncSwitch();

    std::array<std::array<Ref<LPeakArenaCardViewSmall>, 5>, 3> formationCards;
    Ref<engine::Sprite> spriteSelected, spriteUnselected;
    bool listening = false;
};
