#pragma once

// The rules of evolving that need no view, and the selection that the client state keeps for it.

#include <optional>

#include "engine/base/Prelude.h"

class LUserCard;

namespace growth {

/// Whether the player has come far enough to evolve cards.
bool isEvolveOpen();
/// In coins; nothing where the table has no row.
std::optional<int> evolveCost(const LUserCard* card);
/// Whether the main team would outgrow the player's supply with `source` turned into `result`.
bool outgrowsSupply(const LUserCard* source, const LUserCard* result);
/// The cards among the materials, which also hold props.
Array<LUserCard> cardsAmong(const Array<engine::Object>& materials);
/// Why materials that are not enough are not, untranslated. The first card at fault decides.
const char* shortageReason(const Array<engine::Object>& materials);

/// Selects the card for evolving, with its result and its materials.
void chooseToEvolve(LUserCard* card);
/// Works out the materials of the selected card anew; without one, forgets them and the result.
void refreshEvolveMaterials();

}  // namespace growth
