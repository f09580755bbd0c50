/*
 * Runs the part that the three-team popups have in common: binding, drawing, taps and swaps. A
 * successful swap posts the subclass's event on the client state, and the listener registered at
 * loading redraws the rows.
 */
#include "Classes/views/peak/PeakTeamsPopup.h"

#include <string>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/views/arena/LPeakArenaCardViewSmall.h"
#include "Classes/views/peak/PeakTeamRows.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "mlib/c++/MEvent.h"

namespace {

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

LPeakArenaTeamsPopup::~LPeakArenaTeamsPopup() {
    memory().removeEventListenerFor(this);
}

void LPeakArenaTeamsPopup::bindTeams(engine::Bindings& layout) {
    // The layout's names count teams from 1 and the array from 0, so "formation1Card" fills row 0.
    for (size_t team = 0; team < formationCards.size(); ++team)
        layout.members("formation" + std::to_string(team + 1) + "Card", formationCards[team]);
    layout.tap("onSwap12Tapped", this, &LPeakArenaTeamsPopup::onSwap12Tapped);
    layout.tap("onSwap23Tapped", this, &LPeakArenaTeamsPopup::onSwap23Tapped);
}

void LPeakArenaTeamsPopup::onLoaded() {
    // The event's name comes from a pure virtual method, so this cannot move into the base
    // constructor.
    memory().addEventListener(
        reloadEvent(), [this] { reloadData(); }, this);
}

void LPeakArenaTeamsPopup::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LPeakArenaTeamsPopup::reloadData() {
    peak::showTeamRows(
        formationCards,
        [this](LPeakArenaCardViewSmall& place) {
            place.addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LPeakArenaTeamsPopup::formationCardTapped);
        },
        listening);
}

void LPeakArenaTeamsPopup::formationCardTapped(mlib::MEvent* event) {
    switchBandSelect(event);
}

void LPeakArenaTeamsPopup::switchBandSelect(mlib::MEvent* event) {
    // Only the function pointer is captured, since the popup may be gone when the picker returns.
    if (auto* place = event->currentTarget<LPeakArenaCardViewSmall>())
        peak::openTeamPlace(*place, [open = opener()] { open(); });
}

void LPeakArenaTeamsPopup::swap(unsigned from, unsigned to) {
    // The event name is copied for the same reason: the reply must not need the popup.
    peak::swapTeams(from, to, swapsForFight(), [event = reloadEvent()] { memory().dispatchEvent(event); });
}

void LPeakArenaTeamsPopup::onSwap12Tapped() {
    swap(1, 2);
}

void LPeakArenaTeamsPopup::onSwap23Tapped() {
    swap(2, 3);
}
