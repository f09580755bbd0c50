#pragma once

#include <vector>

#include "engine/base/Prelude.h"

class LInfluenceSpec;
class LUserCard;
class LUserFormation;

// What the team screens decide, apart from how they draw it. Slots count from 0.
namespace team {

inline constexpr int NO_SLOT = -1;
/// The sixth slot is kept for a borrowed card.
inline constexpr unsigned MAX_OWN_CARDS = 5;

/// A formation as the summaries show it.
struct LineUp {
    LUserCard* captain = nullptr;  ///< Null while the captain stands in no slot.
    Array<LUserCard> others;       ///< In slot order.
};
LineUp lineUpOf(const LUserFormation& formation);
/// The player's cards in the slots, in slot order.
Array<LUserCard> membersOf(const LUserFormation& formation);
unsigned supplyOf(Array<LUserCard> cards);

/// Null for a captain who has none, or who was taken out of the team.
LInfluenceSpec* captainSkillOf(const LUserFormation& formation);

/// `wanted` if that is a slot; else the captain's, or failing that the first occupied one.
int slotToSelect(const LUserFormation& formation, int wanted);
/// The selection stays with its card when the slots `from` and `to` are swapped.
int selectionAfterSwap(int selected, int from, int to, int friendSlot);

/// How newcomers to a team find their places.
enum class Seating {
    FIRST_FREE,
    /// As the game's tip advises: a healer takes the back row while it has room.
    HEALERS_BEHIND,
};
/// Those who stay keep their slots, and newcomers take the first free ones but never the friend's.
void applySelection(LUserFormation& formation, const std::vector<unsigned>& recordIds,
                    Seating seating = Seating::FIRST_FREE);

/// Forgets the cards chosen for enhancing and evolving, which a team screen that one of them opened must not keep.
void clearGrowthChoices();

}  // namespace team
