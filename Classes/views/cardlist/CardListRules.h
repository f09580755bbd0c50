#pragma once

// The rules of card lists that need no view: supply, enhance materials, sales and verdicts.

#include <cstddef>
#include <vector>

#include "engine/base/Prelude.h"

class LUserCard;

namespace cardlist {

/// What the card takes of a team's supply; 0 for equipment.
unsigned supplyOf(const LUserCard* card);
unsigned totalSupply(const Array<LUserCard>& cards);
/// The player's.
unsigned supplyCap();
/// Whether the card fits into what `usedSupply` leaves of the player's cap.
bool fitsSupply(const LUserCard* card, unsigned usedSupply);

inline constexpr std::size_t MATERIAL_SLOTS = 6;
/// The materials that share one slot of the enhance screen.
using MaterialStack = std::vector<LUserCard*>;

/// Untrained cards of low grade share a slot with others of their kind.
bool isStackable(const LUserCard* card);
/// The slots that the materials take, in the order in which they were picked.
std::vector<MaterialStack> stackMaterials(const Array<LUserCard>& materials);
/// Whether one more card finds a stack to join or a free slot.
bool hasSlotFor(const LUserCard* card, const Array<LUserCard>& materials);

/// The experience that a card gives when it is used up; one at its top level gives a multiple.
unsigned materialExp(const LUserCard* card);
unsigned materialExp(const Array<LUserCard>& materials);
/// The coins that this much experience costs. Single precision is part of the rule.
unsigned enhanceCost(unsigned exp);

unsigned salePrice(const Array<LUserCard>& cards);
/// Cards such as treasure, which are meant to be sold whatever their grade.
bool isSoldWithoutWarning(unsigned cardId);
/// The questions to ask before selling, in order, untranslated.
std::vector<const char*> saleWarnings(const Array<LUserCard>& cards);

/// Whether something can be done with a card, and the untranslated text that says so or why not.
struct Verdict {
    const char* text;
    bool isAllowed = false;
};
/// Which shortage to name when a card lacks both.
enum class FirstShortage { Materials, Coins };

Verdict evolveVerdict(LUserCard* card, FirstShortage first);
Verdict decomposeVerdict(const LUserCard* card);

}  // namespace cardlist
