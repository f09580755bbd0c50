#include "Classes/views/growth/EnhanceRules.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/specs/LCardUpgradeSpec.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LMainSpec.h"
#include "mlib/c++/mlib_utils.h"

namespace growth {
namespace {

constexpr float FULL = 100;
constexpr unsigned TOP_LOW_STAR = 3;
constexpr unsigned TOP_LOW_MAX_STAR = 4;

float percentOf(unsigned exp, unsigned required) {
    return exp >= required ? FULL : static_cast<float>(exp) / static_cast<float>(required) * FULL;
}

bool isHighStar(const LUserCard* card) {
    return card->star() > TOP_LOW_STAR && !isSpecialMaterial(card);
}

bool isExpendable(const LUserCard* card, const LUserCard* target) {
    return !card->isBusy() && !isSameCard(card, target);
}

bool isLowGrade(const LUserCard* card) {
    if (isArenaCard(card)) return card->maxLevel() == 1;
    return card->star() <= TOP_LOW_STAR && (card->isEquipCard() || card->maxStar() <= TOP_LOW_MAX_STAR);
}

Array<LUserCard> equipmentCandidates(const LUserCard* target) {
    auto cards = Array<LUserCard>::create();
    for (LUserEquipCard* item : LMemory::SharedInstance()->equipments()) {
        if (LUserCard* card = item->asCard(); isExpendable(card, target)) cards.add(card);
    }
    return cards;
}

bool sort_autoAddcard_material(const LUserCard* a, const LUserCard* b) {
    return a->expValue() != b->expValue() ? a->expValue() > b->expValue() : a->cardId() < b->cardId();
}

}  // namespace

unsigned requirement(const LUserCard* card, unsigned level) {
    const auto* row = LCardUpgradeSpec::getSpec(card->star(), card->form(), level);
    return row ? std::max(row->exp(), 0) : 0;
}

float barFill(const LUserCard* card) {
    return percentOf(card->exp(), requirement(card, card->level()));
}

EnhancePlan planEnhancement(const Array<LUserCard>& materials) {
    EnhancePlan plan;
    plan.slots = cardlist::stackMaterials(materials);
    plan.slots.resize(std::min(plan.slots.size(), cardlist::MATERIAL_SLOTS));
    plan.unplacedCount = materials.size();
    for (const auto& stack : plan.slots) {
        for (const LUserCard* card : stack) plan.exp += cardlist::materialExp(card);
        plan.unplacedCount -= stack.size();
    }
    plan.cost = cardlist::enhanceCost(plan.exp);
    for (const LUserCard* card : materials) {
        plan.hasHighStar |= isHighStar(card);
        plan.hasUpgradedEquip |= card->hasUpgradeEquip();
    }
    return plan;
}

bool isSpecialMaterial(const LUserCard* card) {
    const LConfig* config = LConfig::sharedInstance();
    if (card->isMainCard()) return config->isSpecialCard(card->cardId()) == LConfig::SPECIAL;
    return card->isEquipCard() && config->isSpecialEquip(card->cardId()) == LConfig::SPECIAL;
}

bool isArenaCard(const LUserCard* card) {
    return card && card->isMainCard() && card->mainSpec()->isArena() != 0;
}

bool mixesArenaCards(const LUserCard* target, const Array<LUserCard>& materials) {
    return target->isMainCard() && materials.find([target](const LUserCard* card) {
        return card->isMainCard() && card->mainSpec()->isArena() != target->mainSpec()->isArena();
    });
}

bool isSameCard(const LUserCard* a, const LUserCard* b) {
    return a && b && a->isMainCard() == b->isMainCard() && a->recordId() == b->recordId();
}

std::vector<float> calculatePercent(LUserCard* card, unsigned gainedExp, unsigned lastLevel) {
    std::vector<float> stops;
    card->exp() += gainedExp;
    for (unsigned level = card->level(); level <= lastLevel && level < card->maxLevel(); ++level) {
        const unsigned required = requirement(card, level);
        stops.push_back(percentOf(card->exp(), required));
        card->exp() -= std::min(required, card->exp());
    }
    return stops;
}

Array<LUserCard> autoAddCandidates(const LUserCard* target, const Array<LUserCard>& chosen) {
    const auto owned = target->isMainCard() ? materialCandidates(target) : equipmentCandidates(target);
    auto candidates = owned.filtered([&](const LUserCard* card) {
        return isLowGrade(card) && !chosen.find([card](const LUserCard* other) { return isSameCard(card, other); });
    });
    mlib::sort_ccarray(candidates, sort_autoAddcard_material);
    return candidates;
}

Array<LUserCard> addUntilEnough(const LUserCard* target, const Array<LUserCard>& chosen,
                                const Array<LUserCard>& candidates) {
    const unsigned need = target->getRemainExp();
    auto materials = chosen.copy();
    for (LUserCard* card : candidates) {
        if (cardlist::hasSlotFor(card, materials)) materials.add(card);
        if (cardlist::materialExp(materials) >= need) break;
    }
    return materials;
}

Array<LUserCard> materialCandidates(const LUserCard* target) {
    return LMemory::SharedInstance()->mainCards().filtered([target](const LUserCard* card) {
        return isArenaCard(card) == isArenaCard(target) && isExpendable(card, target);
    });
}

bool isStarter(const LUserCard* card) {
    const auto& ids = LConfig::sharedInstance()->userFirstCards();
    return card->isMainCard() && std::find(ids.begin(), ids.end(), card->cardId()) != ids.end();
}

void moveStartersToFront(Array<LUserCard> cards) {
    for (LUserCard* starter : cards.filtered(isStarter)) {
        cards.remove(starter);
        cards.insert(0, starter);
    }
}

}  // namespace growth
