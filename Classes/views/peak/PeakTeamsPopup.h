#pragma once

#include <array>

#include "Classes/views/common/View.h"

namespace mlib {
class MEvent;
}
class LPeakArenaCardViewSmall;

/// The popups that show the three peak arena teams one above the other: two buttons swap neighbouring teams, and a
/// tap on a place opens the team editor, or the card picker for an empty one, on that team, after which the popup is
/// shown again. LPeakArenaDefaultFormationView and LPeakArenaFormationConfirmView tell apart what the swaps are for and
/// what closing does.
class LPeakArenaTeamsPopup : public engine::Layer, public engine::LayoutClient {
public:
    ~LPeakArenaTeamsPopup() override;

    void reloadData();
    void onEnterTransitionFinished() override;

    void onSwap12Tapped();
    void onSwap23Tapped();
    void formationCardTapped(mlib::MEvent* event);

protected:
    /// Binds the teams' places and the swap buttons.
    void bindTeams(engine::Bindings& layout);
    void onLoaded() override;

    std::array<std::array<Ref<LPeakArenaCardViewSmall>, 5>, 3> formationCards;

private:
    /// Posted on the client state once two teams have been swapped.
    virtual const char* reloadEvent() const = 0;
    /// Whether the swaps are for the coming fight only.
    virtual bool swapsForFight() const = 0;
    /// What shows a new popup of the same kind once the picker returns; the popup is gone by then.
    virtual void (*opener() const)() = 0;

    void swap(unsigned from, unsigned to);
    void switchBandSelect(mlib::MEvent* event);

    bool listening = false;
};
