/*
 * Holds the player's props in props_ and derives stacks, totals and fragment lists from it. Writes
 * look up a record by prop id and change it in place, or append one when none matches. The list is
 * sorted by rank when it is set, so a prop appended later stays at the end until the next props()
 * call. Stacks are new records, so changing one does not change the holdings.
 */
#include "Classes/memory/LMemory.h"

#include "Classes/memory/Lookup.h"
#include "Classes/module/LUserProp.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "mlib/c++/mlib_utils.h"

#include <algorithm>
#include <climits>
#include <tuple>

namespace {

/// Props without a table row go last.
unsigned rankOf(const LUserProp* prop) {
    return prop->propSpec() ? prop->propSpec()->rank() : UINT_MAX;
}

/// New entries that each hold at most one stack. A limit of 0 is no limit.
Array<LUserProp> stacksOf(const Array<LUserProp>& props) {
    // An absurd amount must not exhaust the memory: the last stack takes whatever is left.
    constexpr int MAX_STACKS_OF_A_PROP = 10000;
    const unsigned limit = LConfig::sharedInstance()->invPropStackLimit();
    auto stacks = Array<LUserProp>::create();
    for (auto* prop : props) {
        // With a limit of 99, an amount of 250 gives stacks of 99, 99 and 52. An amount of zero or
        // less gives none.
        for (int rest = prop->amount(), number = 1; rest > 0; ++number) {
            const bool isLimited = limit != 0 && number < MAX_STACKS_OF_A_PROP;
            const int amount = isLimited ? static_cast<int>(std::min<unsigned>(rest, limit)) : rest;
            stacks.add(LUserProp::create(prop->propId(), amount));
            rest -= amount;
        }
    }
    return stacks;
}

/// Fusable first, then most stars, most pieces and lowest card id.
auto fragmentOrder(const LUserFragment* fragment) {
    const bool isMadeOfSouls = fragment->mainSpec() && fragment->mainSpec()->isBrellanLike();
    const long pieces = isMadeOfSouls ? long{fragment->soulPropNum()} : fragment->userProp()->amount();
    // The tuple sorts ascending, so the flag is inverted and stars and pieces are negated: a
    // fusable card with 5 stars and 30 pieces gets (false, -5, -30, id) and precedes one with 4
    // stars.
    return std::tuple(!fragment->isCardFuse(), -long{fragment->fuseCardStar()}, -pieces, fragment->fuseCardId());
}

}  // namespace

void LMemory::props(Array<LUserProp> list) {
    props_ = list;
    sortBy(props_, rankOf);
}

// An unknown id gets a record with amount 0 appended, so callers can write to the result at once;
// even a mere lookup can lengthen the list.
LUserProp* LMemory::getProp(unsigned propId) {
    if (auto* prop = findBy(props_, &LUserProp::propId, propId)) return prop;
    props_.add(LUserProp::create(propId, 0));
    return props_.last();
}

void LMemory::obtainProp(unsigned propId, unsigned count) {
    int& amount = getProp(propId)->amount();
    // The sum is taken in long because int could overflow before the cap applies: 2147483000 plus
    // 1000 ends at 2147483647.
    amount = static_cast<int>(std::min<long>(long{amount} + count, INT_MAX));
}

// A held record stays in place and takes over just the amount; otherwise the passed record itself
// joins the list. Unlike the overload by id, this sends no event.
void LMemory::setPropAmount(LUserProp* prop) {
    if (!prop) return;
    if (auto* held = findBy(props_, &LUserProp::propId, prop->propId())) {
        held->amount(prop->amount());
    } else {
        props_.add(prop);
    }
}

void LMemory::setPropAmount(unsigned propId, int amount) {
    // Sent before the store, with the new amount in the event: a listener that runs during the
    // dispatch still finds the old amount in the list.
    dispatchEvent(mlib::MEvent(EVENT_PROP_AMOUNT_UPDATE).with(propId, amount));
    getProp(propId)->amount(amount);
}

Array<LUserProp> LMemory::getPropStacksByShelf(unsigned shelf) const {
    return stacksOf(props_.filtered([shelf](LUserProp* prop) {
        return prop->propSpec() && prop->propSpec()->shelf() == shelf && prop->family() != LUserProp::CardFragment;
    }));
}

Array<LUserProp> LMemory::getGemProps() const {
    return stacksOf(props_.filtered([](LUserProp* prop) { return prop->isTypeGem(); }));
}

int LMemory::getFragmentNum(unsigned family) const {
    long total = 0;
    for (auto* prop : props_) {
        if (prop->family() == family) total += prop->amount();
    }
    return static_cast<int>(std::min<long>(total, INT_MAX));
}

LUserProp* LMemory::getSpiritFragment(unsigned family, unsigned id) const {
    return props_.find([=](LUserProp* prop) {
        const LPropSpec* row = prop->propSpec();
        // Records with amount 0, which getProp() can leave behind, do not count.
        return row && row->family() == family && prop->amount() > 0 &&
               mlib::value_from_string<unsigned>(row->property()) == id;
    });
}

Array<LUserFragment> LMemory::getFragmentProps(bool withBrellanLike) const {
    auto fragments = Array<LUserFragment>::create();
    for (auto* prop : props_) {
        if (prop->family() == LUserProp::CardFragment && prop->amount() != 0)
            fragments.add(LUserFragment::create(prop, soulFragmentNum()));
    }
    if (withBrellanLike) {
        // These cards are fused from soul fragments, so they are offered although the player owns no piece of them.
        for (auto* row : LPropSpec::getBrellanLikeFragments()) {
            fragments.add(LUserFragment::create(LUserProp::create(row->prop_id(), 0), soulFragmentNum()));
        }
    }
    sortBy(fragments, fragmentOrder);
    return fragments;
}

bool LMemory::hasFragment(unsigned cardId) const {
    return findBy(getFragmentProps(false), &LUserFragment::fuseCardId, cardId);
}
