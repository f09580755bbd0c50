#pragma once

// The rules of enhancing that need no view: the preview, the warnings and the choice of materials.

#include <vector>

#include "Classes/views/cardlist/CardListRules.h"

namespace growth {

/// The experience from `level` to the next for a card of that grade; 0 where the table has no row.
unsigned requirement(const LUserCard* card, unsigned level);
/// How full the card's experience bar is, in percent. A level that leads nowhere counts as full.
float barFill(const LUserCard* card);

/// What a pick of materials would bring.
struct EnhancePlan {
    /// At most six; only these give experience and cost coins.
    std::vector<cardlist::MaterialStack> slots;
    size_t unplacedCount = 0;
    unsigned exp = 0;
    unsigned cost = 0;
    // These look at every material, since every one is sent.
    bool hasHighStar = false;
    bool hasUpgradedEquip = false;
};
EnhancePlan planEnhancement(const Array<LUserCard>& materials);

/// Cards that are made to be fed are not asked about, whatever their grade.
bool isSpecialMaterial(const LUserCard* card);
bool isArenaCard(const LUserCard* card);
/// Arena cards and ordinary ones do not feed each other.
bool mixesArenaCards(const LUserCard* target, const Array<LUserCard>& materials);
bool isSameCard(const LUserCard* a, const LUserCard* b);

/// Where the bar stops on each level that the card passes on its way to `lastLevel`. Spends the card's experience.
std::vector<float> calculatePercent(LUserCard* card, unsigned gainedExp, unsigned lastLevel);

/// The low cards that may be added to `chosen` without asking, the most experience first.
Array<LUserCard> autoAddCandidates(const LUserCard* target, const Array<LUserCard>& chosen);
/// `chosen` with the candidates that find a slot, until the target would reach its top level.
Array<LUserCard> addUntilEnough(const LUserCard* target, const Array<LUserCard>& chosen,
                                const Array<LUserCard>& candidates);

/// The characters that the player may feed to the target by hand, unsorted.
Array<LUserCard> materialCandidates(const LUserCard* target);
/// One of the cards that a new player chooses from.
bool isStarter(const LUserCard* card);
/// Each starter in turn goes to the front.
void moveStartersToFront(Array<LUserCard> cards);

}  // namespace growth
