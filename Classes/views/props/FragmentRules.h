#pragma once

// The rules of fusing cards from fragments, apart from their drawing. A card needs `need` fragments of its own; up
// to `cap` of them may be universal clones. A universal-clone card is fused from `need` clones alone.
namespace fragments {

/// The most clones that one card may take: the fuse factor times the need, cut to a whole number.
unsigned cloneCap(float factor, unsigned need);

/// What some fusions spend.
struct Spending {
    unsigned cards = 0;
    unsigned clones = 0;
    unsigned own = 0;
};

/// Fuses as many cards as allow, at most `most`: each takes as many clones as the cap allows and the rest from the
/// card's own fragments.
Spending clonesFirst(unsigned clones, unsigned owned, unsigned need, unsigned cap, unsigned most = ~0u);
/// The same, spending the card's own fragments first and clones only for the last card.
Spending ownFirst(unsigned clones, unsigned owned, unsigned need, unsigned cap, unsigned most = ~0u);
/// For a universal-clone card.
Spending clonesOnly(unsigned clones, unsigned need, unsigned most = ~0u);

/// Whether a card can be fused now.
bool canFuse(unsigned clones, unsigned owned, unsigned need, unsigned cap, bool isCloneCard);
/// Whether a touch on a row opens the batch dialog rather than the one for one card.
bool opensBatch(unsigned clones, unsigned owned, unsigned need, unsigned cap, bool isCloneCard, bool clonesFirst);
/// How many clones a row says one fusion will use, and how many it hands to the dialog for one card.
unsigned rowCloneLabel(unsigned clones, unsigned owned, unsigned need, unsigned cap, bool clonesFirst);
unsigned rowClonesForOne(unsigned clones, unsigned owned, unsigned need, unsigned cap, bool clonesFirst);

}  // namespace fragments
