#pragma once

#include <array>
#include <functional>

#include "engine/base/Prelude.h"

class LPeakArenaCardViewSmall;

// The three rows of five places in which the peak arena's popups show the teams.
namespace peak {

using TeamRows = std::array<std::array<Ref<LPeakArenaCardViewSmall>, 5>, 3>;

/// Shows the client state's teams, each captain in the row's first place and the others after him in slot order;
/// every place learns its team's index. `listen` is called for each place on the first call only.
void showTeamRows(TeamRows& rows, const std::function<void(LPeakArenaCardViewSmall&)>& listen, bool& listening);

/// A tap on a place: the editor for a card, or else the picker, whose return pops it and runs `reopen`.
void openTeamPlace(const LPeakArenaCardViewSmall& place, std::function<void()> reopen);

/// Swaps two whole teams, numbered from 1; `done` runs on success.
void swapTeams(unsigned from, unsigned to, bool forFight, std::function<void()> done);

}  // namespace peak
