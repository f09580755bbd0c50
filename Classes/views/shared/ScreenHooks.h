#pragma once

#include "engine/base/Prelude.h"

class LOtherUser;
class LUserActionBar;

/// What the shared views need of the features' screens, which define it in wiring/SharedHooks.cpp.
namespace screens {

/// The ladder arena's fight bar for an opponent's row of that size, not yet shown.
LUserActionBar* createArenaFightBar(Size rowSize);
/// The peak arena's popup on a player; from the ranking it offers no fight.
void showPeakArenaPlayer(LOtherUser* player, bool inRanking);

}  // namespace screens
