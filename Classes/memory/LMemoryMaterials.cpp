/*
 * Works out what evolving, fusing and legend recipes need and whether the player can pay. Recipe
 * text is parsed into ingredients; props are summed in a PropBill, while hero copies are picked
 * one by one from the owned cards. Where the player has no fitting hero or spirit, an object made
 * from the spec fills the gap, so a result alone does not prove ownership. The legend getters
 * share levelForCompare, which has to be set before sorting.
 */
#include "Classes/memory/LMemory.h"

#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LCardEvolveSpec.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LSpiritSpec.h"
#include "mlib/c++/mlib_utils.h"

#include <algorithm>
#include <tuple>

namespace {

/// One entry of a recipe.
struct Ingredient {
    bool isCard = false;
    unsigned id = 0;
    unsigned count = 1;
};

/// "<id>" or "<id>,<count>".
Ingredient parseIngredient(const std::string& text, bool isCard = false) {
    const auto fields = mlib::split_string(text, ",");
    return {isCard, mlib::value_from_string<unsigned>(fields[0]),
            fields.size() > 1 ? mlib::value_from_string<unsigned>(fields[1]) : 1};
}

/// "p7,2;m101": two of prop 7 and one copy of card 101.
std::vector<Ingredient> parseEvolveCost(const std::string& cost) {
    std::vector<Ingredient> recipe;
    for (const auto& entry : mlib::split_string(cost, ";")) {
        // Entries with another first letter, and empty ones, are skipped, so no number is read
        // from them.
        if (entry.starts_with('p') || entry.starts_with('m'))
            recipe.push_back(parseIngredient(entry.substr(1), entry[0] == 'm'));
    }
    return recipe;
}

std::vector<Ingredient> recipeOf(const LUserCard* card) {
    return parseEvolveCost(card && card->mainSpec() ? card->mainSpec()->evolveCost() : "");
}

/// Adds up what a recipe needs of each owned prop.
class PropBill {
public:
    explicit PropBill(LMemory& memory) : memory_(memory) {}

    // Entries for the same prop share one line, so "p7,2;p7,3" asks for 5; checked apart, 4 owned
    // would seem to satisfy both.
    LUserProp* add(const Ingredient& ingredient) {
        LUserProp* prop = memory_.getProp(ingredient.id);
        auto line = std::find_if(costs_.begin(), costs_.end(), [prop](const auto& cost) { return cost.first == prop; });
        if (line == costs_.end()) line = costs_.emplace(line, prop, 0);
        line->second += ingredient.count;
        return prop;
    }
    // True for an empty bill. Each prop is dereferenced, so add relies on getProp returning an
    // object.
    bool isCovered() const {
        return std::all_of(costs_.begin(), costs_.end(),
                           [](const auto& cost) { return cost.first->amount() >= long{cost.second}; });
    }
    const LMemory::PropCosts& costs() const { return costs_; }

private:
    LMemory& memory_;
    LMemory::PropCosts costs_;
};

}  // namespace

Array<engine::Object> LMemory::getEvolveMaterials(LUserCard* card, bool& enough, bool force) {
    auto materials = Array<engine::Object>::create();
    // Starting with the hero itself keeps it from being its own material; each pick joins the list
    // so that a repeated entry needs another copy.
    auto taken = Array<engine::Object>::create({card});
    PropBill bill(*this);
    bool hasFreeCards = true;
    updateMainCardsSortedByCompareMaterial(force);

    for (const auto& ingredient : recipeOf(card)) {
        if (!ingredient.isCard) {
            materials.add(bill.add(ingredient));
            continue;
        }
        LUserCard* owned = getAvailableUserCard(ingredient.id, taken, false);
        // A busy copy is still listed, but it makes the recipe count as not payable.
        if (!owned || owned->isBusy()) hasFreeCards = false;
        taken.add(owned);
        materials.add(owned ? owned : LUserCard::create(LMainSpec::getCardById(ingredient.id)));
    }
    enough = hasFreeCards && bill.isCovered();
    return materials;
}

Array<LUserProp> LMemory::getEvolveMaterials(LUserEquipCard* item, bool& enough) {
    auto materials = Array<LUserProp>::create();
    PropBill bill(*this);
    const LEquipSpec* row = item ? item->cardSpec() : nullptr;
    for (const auto& ingredient : parseEvolveCost(row ? row->evolve_cost() : "")) {
        // Only props are listed for items; a repeated prop shows once per entry but is summed in
        // the bill.
        if (!ingredient.isCard) materials.add(bill.add(ingredient));
    }
    enough = bill.isCovered();
    return materials;
}

bool LMemory::isEvolveMaterialEnoughForCard(LUserCard* card, bool force) {
    bool enough = false;
    getEvolveMaterials(card, enough, force);
    return enough;
}

bool LMemory::isEvolveCoinEnough(LUserCard* card) const {
    // An evolveTo of 0 means there is nothing to evolve into, so the answer is false however many
    // coins there are.
    if (!card || !card->mainSpec() || card->mainSpec()->evolveTo() == 0) return false;
    const auto* evolution = LCardEvolveSpec::getSpec(card->star(), card->form());
    return evolution && hostProfile() && hostProfile()->coin() >= evolution->cost();
}

std::map<unsigned, unsigned> LMemory::getEvolveMaterialsRequest(LUserCard* card) {
    std::map<unsigned, unsigned> counts;
    for (const auto& ingredient : recipeOf(card)) {
        // A new key starts at 0, so repeated entries add up.
        if (!ingredient.isCard) counts[getProp(ingredient.id)->propId()] += ingredient.count;
    }
    return counts;
}

LMemory::PropCosts LMemory::getEquipMaterialFuseProps(LUserProp* material, bool& enough) {
    PropBill bill(*this);
    const LPropSpec* row = material ? material->propSpec() : nullptr;
    for (const auto& entry : mlib::split_string(row ? row->property() : "", ";")) {
        // Entries carry no letter here: "7,2;9" asks for two of prop 7 and one of prop 9. Empty
        // pieces are skipped, as they hold no id.
        if (!entry.empty()) bill.add(parseIngredient(entry));
    }
    enough = bill.isCovered();
    return bill.costs();
}

// false sorts before true, so cards that reach levelForCompare lead, then those out of the band,
// unlocked, and with the least gear. For a level of 20, a level 25 card in the band precedes a
// free one at level 15.
bool LMemory::compareLegendCardMaterials(LUserCard* a, LUserCard* b) const {
    const auto order = [this](LUserCard* card) {
        return std::tuple(card->level() < levelForCompare(), card->isInBand(), card->locked(), card->getMainEquipNum());
    };
    return order(a) < order(b);
}

bool LMemory::compareLegendSpiritMaterials(LUserSpirit* a, LUserSpirit* b) const {
    const auto order = [this](LUserSpirit* spirit) {
        return std::tuple(spirit->level() < levelForCompare(), spirit->isInBand());
    };
    return order(a) < order(b);
}

Array<LUserCard> LMemory::getLegendCardMaterials(unsigned cardId, unsigned level) {
    auto cards = mainCards().filtered([cardId](LUserCard* card) { return card->cardId() == cardId; });
    // Set before sorting because the comparison reads it; the spirit getter below overwrites the
    // same value.
    levelForCompare(level);
    cards.sort([this](LUserCard* a, LUserCard* b) { return compareLegendCardMaterials(a, b); });
    return cards;
}

Array<LUserSpirit> LMemory::getLegendSpiritMaterials(unsigned spiritId, unsigned level) {
    auto owned = spirits().filtered([spiritId](LUserSpirit* spirit) { return spirit->spirit_id() == spiritId; });
    levelForCompare(level);
    owned.sort([this](LUserSpirit* a, LUserSpirit* b) { return compareLegendSpiritMaterials(a, b); });
    return owned;
}

// The sort only prefers, so the best copy may still be below the level, locked or in the band.
// With no copy, a card made from the spec is returned, and this method does not store it.
LUserCard* LMemory::getLegendCardMaterial(unsigned cardId, unsigned level) {
    LUserCard* best = getLegendCardMaterials(cardId, level).first();
    return best ? best : LUserCard::create(LMainSpec::getCardById(cardId));
}

// As with cards, the spirit returned may miss the level or be one the player does not own.
LUserSpirit* LMemory::getLegendSpiritMaterial(unsigned spiritId, unsigned level) {
    LUserSpirit* best = getLegendSpiritMaterials(spiritId, level).first();
    return best ? best : LUserSpirit::create(LSpiritSpec::getSpiritById(spiritId));
}
