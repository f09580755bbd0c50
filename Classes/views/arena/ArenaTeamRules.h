#pragma once

#include <functional>
#include <vector>

#include "Classes/views/team/TeamRules.h"

class LUserFormation;

// What the arena's team screens decide, apart from how they draw it. Slots count from 0.
namespace arena {

using team::NO_SLOT;
inline constexpr unsigned MAX_CARDS = team::MAX_OWN_CARDS;

/// The slot to show as selected: `wanted` while it is a slot that holds a card, else the captain's. A captain who
/// stands in no slot gives none, rather than a slot outside the six.
int selectionFor(const LUserFormation& formation, int wanted, bool keepEmptySlot);

/// The selection stays with its card when slots `from` and `to` are swapped; it does not follow onto the friend's.
using team::selectionAfterSwap;

/// The defence's new slots: the chosen cards that stand already keep their slots, and the others take the free ones
/// in order.
std::vector<unsigned> placeChosen(const std::vector<unsigned>& slots, const std::vector<unsigned>& chosen);

/// The brave arena's: those no longer chosen leave, and the newly chosen take the first empty slots.
std::vector<unsigned> replaceChosen(const std::vector<unsigned>& slots, const std::vector<unsigned>& chosen);

}  // namespace arena
