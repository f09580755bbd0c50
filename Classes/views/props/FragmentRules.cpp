/*
 * Works out from plain numbers how many cards a stock of clones and own fragments yields and what
 * they spend, keeping no state between calls. Two functions simulate the fusing card by card on
 * local copies of the stocks and stop at the first card that cannot be paid in full. The questions
 * a list row asks either reuse that simulation or do the same sum directly. A need of 0 returns
 * early wherever it would divide by zero or loop without end.
 */
#include "Classes/views/props/FragmentRules.h"

#include <algorithm>

namespace fragments {

// The cast drops the fraction: a factor of 0.5 with a need of 25 gives 12.5, so 12 clones. A
// product that is not above 0 gives 0, as a negative float must not be cast to unsigned.
unsigned cloneCap(float factor, unsigned need) {
    const float cap = factor * static_cast<float>(need);
    return cap > 0 ? static_cast<unsigned>(cap) : 0;
}

// With 5 clones, 20 owned, a need of 10 and a cap of 4, the first card takes 4 + 6 and the second
// 1 + 9. The 5 fragments left cannot pay a third, so the result is 2 cards, 5 clones and 15 own.
Spending clonesFirst(unsigned clones, unsigned owned, unsigned need, unsigned cap, unsigned most) {
    Spending spent;
    if (need == 0) return spent;
    long long c = clones;
    long long d = owned;
    while (spent.cards < most) {
        const long long taken = std::min<long long>(c, cap);
        if (d < static_cast<long long>(need) - taken || (taken < static_cast<long long>(cap) && d == 0)) break;
        c -= taken;
        d -= static_cast<long long>(need) - taken;
        spent.clones += static_cast<unsigned>(taken);
        spent.own += need - static_cast<unsigned>(taken);
        ++spent.cards;
    }
    return spent;
}

Spending ownFirst(unsigned clones, unsigned owned, unsigned need, unsigned cap, unsigned most) {
    Spending spent;
    if (need == 0) return spent;
    unsigned d = owned;
    while (spent.cards < most && d >= need) {
        d -= need;
        spent.own += need;
        ++spent.cards;
    }
    // A last card may take clones for what its own fragments lack.
    if (spent.cards < most && d + std::min(clones, cap) >= need) {
        // Cards are still wanted here, so the loop ended because d fell below need, and need - d
        // cannot wrap. With 23 owned, 9 clones, a need of 10 and a cap of 8, the third card takes
        // 3 own and 7 clones.
        spent.own += d;
        spent.clones += need - d;
        ++spent.cards;
    }
    return spent;
}

Spending clonesOnly(unsigned clones, unsigned need, unsigned most) {
    Spending spent;
    if (need == 0) return spent;
    spent.cards = std::min(clones / need, most);
    spent.clones = spent.cards * need;
    return spent;
}

bool canFuse(unsigned clones, unsigned owned, unsigned need, unsigned cap, bool isCloneCard) {
    if (isCloneCard) return clones >= need;
    // The shortfall must fit both the clones held and the cap. With 4 owned, a need of 10 and a
    // cap of 5, no number of clones is enough.
    return owned + clones >= need && owned + cap >= need;
}

bool opensBatch(unsigned clones, unsigned owned, unsigned need, unsigned cap, bool isCloneCard, bool clonesFirst) {
    if (need == 0) return false;
    if (isCloneCard) return clones >= 2 * need;
    if (clonesFirst) return fragments::clonesFirst(clones, owned, need, cap).cards > 1;
    const unsigned whole = owned / need;
    if (whole > 1) return true;
    // One card is paid by own fragments, so a second needs the remainder plus clones: 13 owned
    // with a need of 10 leaves 3, and 7 usable clones complete it.
    if (whole == 1) return owned % need + std::min(clones, cap) >= need;
    return false;
}

unsigned rowCloneLabel(unsigned clones, unsigned owned, unsigned need, unsigned cap, bool clonesFirst) {
    if (clonesFirst) return std::min(clones, cap);
    // Returning here keeps need - owned from wrapping below.
    if (owned > need) return 0;
    return need - owned < clones ? need - owned : clones;
}

unsigned rowClonesForOne(unsigned clones, unsigned owned, unsigned need, unsigned cap, bool clonesFirst) {
    if (need == 0) return 0;
    // No limit is passed, so this sums the clones of every card the stock allows; it is one card's
    // share where opensBatch is false.
    if (clonesFirst) return fragments::clonesFirst(clones, owned, need, cap).clones;
    const unsigned rest = owned % need;
    // With 4 owned, a need of 10 and at least 6 usable clones this gives 6; when the remainder
    // cannot be completed it gives 0.
    return rest + std::min(clones, cap) >= need ? need - rest : 0;
}

}  // namespace fragments
