/*
 * Ties a held prop to its config rows and decides whether it can be used or fused. Setting propId
 * fetches the prop row and, for fragments, the card or equipment row that the fusion methods read.
 * LUserFragment wraps a prop, takes over its card row and records at creation whether it can be
 * fused.
 */
#include "Classes/module/LUserProp.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/CardRules.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "mlib/c++/mlib_utils.h"

namespace {

unsigned heldAmount(const LUserProp* prop) {
    // A negative amount counts as none; converted to unsigned it would become huge.
    return prop ? std::max(prop->amount(), 0) : 0;
}

/// Soul fragments may stand in for a configured share of the cost; the rest must be the card's own fragments.
bool coversFragmentCost(unsigned own, unsigned souls, unsigned cost) {
    // With a factor of 0.5 and a cost of 80, at most 40 souls count: 50 own fragments and 30 souls
    // are enough, but 30 own fragments fail with however many souls.
    const auto allowance = saturated<unsigned>(LConfig::sharedInstance()->fragmentfusefactor() * cost);
    // Testing own >= cost first keeps the subtraction from wrapping.
    return own >= cost || cost - own <= std::min(souls, allowance);
}

}  // namespace

LUserProp* LUserProp::create(unsigned propId, int amount) {
    auto* prop = create();
    prop->propId(propId);
    prop->amount(amount);
    return prop;
}

void LUserProp::parseJson(JsonView json) {
    propId(json["prop_id"].asUInt());
    amount(json["amount"].asInt());
}

void LUserProp::propId(unsigned id) {
    propId_ = id;
    // The id must be stored first, as getProp reads it. An unknown id leaves propSpec null.
    propSpec(getProp());
}

LPropSpec* LUserProp::getProp() {
    auto* row = LPropSpec::getPropById(propId_);
    if (!row) return nullptr;
    // A fragment's property text is the id of the card or equipment it fuses into.
    const auto fusesInto = [row] { return mlib::value_from_string<unsigned>(row->property()); };
    if (row->family() == CardFragment) mainSpec(LMainSpec::getCardById(fusesInto()));
    if (row->family() == EquipFragment) equipSpec(LEquipSpec::getEquipById(fusesInto()));
    return row;
}

unsigned LUserProp::family() const {
    return propSpec() ? propSpec()->family() : 0;
}

bool LUserProp::use(unsigned count) {
    // Checked before subtracting, so a failed use leaves the amount unchanged.
    if (heldAmount(this) < count) return false;
    amount() -= count;
    return true;
}

bool LUserProp::isEquipMaterialFuseByProp() const {
    // isEquipMaterial holds only with a row, so propSpec can be read after it.
    return isEquipMaterial() && mlib::value_from_string<int>(propSpec()->property()) != 0;
}

std::map<unsigned, unsigned> LUserProp::getPropFuseMaterials() const {
    std::map<unsigned, unsigned> recipe;
    if (!propSpec()) return recipe;
    for (const auto& entry : mlib::split_string(propSpec()->property(), ";")) {
        if (entry.empty()) continue;
        const auto fields = mlib::split_string(entry, ",");
        // The count is optional: "101,3;102" gives 3 of prop 101 and 1 of prop 102. A repeated id
        // keeps its last count.
        const unsigned count = fields.size() > 1 ? mlib::value_from_string<unsigned>(fields[1]) : 1;
        recipe[mlib::value_from_string<unsigned>(fields[0])] = count;
    }
    return recipe;
}

unsigned LUserProp::fuseCardId() const {
    // The family picks the row, so one left over from an earlier propId is not read.
    if (family() == CardFragment && mainSpec()) return mainSpec()->cardId();
    if (family() == EquipFragment && equipSpec()) return equipSpec()->card_id();
    return 0;
}

unsigned LUserProp::fuseCardStar() const {
    if (family() == CardFragment && mainSpec()) return mainSpec()->star();
    if (family() == EquipFragment && equipSpec()) return equipSpec()->star();
    return 0;
}

bool LUserProp::isCardFuse() const {
    // Only character rows have a fragment cost, so everything else costs nothing.
    if (family() != CardFragment) return true;
    const unsigned souls = std::max(LMemory::SharedInstance()->getFragmentNum(CardSoul), 0);
    return mainSpec() && coversFragmentCost(heldAmount(this), souls, mainSpec()->fragmentCost());
}

LUserFragment* LUserFragment::create(LUserProp* prop, unsigned soulPropNum) {
    auto* fragment = create();
    if (!prop) return fragment;
    fragment->userProp(prop);
    if (prop->family() == LUserProp::CardFragment) {
        fragment->soulPropNum(soulPropNum);
        fragment->mainSpec(prop->mainSpec());
    }
    // Comes last because isFragmentFuse reads the prop, the soul count and the card row set above.
    fragment->isFuse(fragment->isFragmentFuse());
    return fragment;
}

bool LUserFragment::isFragmentFuse() const {
    if (!mainSpec()) return true;
    const unsigned cost = mainSpec()->fragmentCost();
    // These cards are paid for in souls alone, without the share limit.
    if (mainSpec()->isBrellanLike()) return soulPropNum() >= cost;
    return coversFragmentCost(heldAmount(userProp()), soulPropNum(), cost);
}

unsigned LUserFragment::fuseCardId() const {
    return mainSpec() ? mainSpec()->cardId() : 0;
}

unsigned LUserFragment::fuseCardStar() const {
    return mainSpec() ? mainSpec()->star() : 0;
}

bool LUserFragment::use(unsigned count) {
    // Takes from the wrapped prop itself; isFuse keeps its value from creation.
    return userProp() && userProp()->use(count);
}
