/*
 * Works out sums, stacks and verdicts for cards, reading the player and the config through their
 * singletons and keeping no state of its own. Building the stacks and testing for room both go
 * through `stackToJoin`, so the two agree on what shares a slot. The verdicts return at the first
 * obstacle, so the order of their checks decides which text the player sees.
 */
#include "Classes/views/cardlist/CardListRules.h"

#include <algorithm>
#include <cmath>

#include "Classes/memory/LMemory.h"
#include "Classes/module/CardRules.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LMainSpec.h"

namespace cardlist {
namespace {

constexpr unsigned TOP_STACKABLE_STAR = 3;
constexpr unsigned TOP_STACKABLE_MAX_STAR = 4;
constexpr unsigned TOP_UNWARNED_STAR = 3;

template <class Amount>
unsigned sumOf(const Array<LUserCard>& cards, Amount amountOf) {
    unsigned total = 0;
    for (const LUserCard* card : cards) total += amountOf(card);
    return total;
}

// The result points into `stacks`, so it has to be used before the vector grows again.
MaterialStack* stackToJoin(const LUserCard* card, std::vector<MaterialStack>& stacks) {
    if (!isStackable(card)) return nullptr;
    // The front card is tested as well, because a trained copy keeps a stack to itself: after a
    // level 5 copy of a card, a level 1 copy of the same card opens a second stack.
    for (MaterialStack& stack : stacks)
        if (isStackable(stack.front()) && stack.front()->cardId() == card->cardId()) return &stack;
    return nullptr;
}

bool hasTrainedSkill(LUserCard* card) {
    return LMemory::SharedInstance()->hasUpgradeSkill(card);
}

bool isValuable(const LUserCard* card) {
    return card->star() > TOP_UNWARNED_STAR && !isSoldWithoutWarning(card->cardId());
}

bool wearsUpgradedGear(const LUserCard* card) {
    return card->hasUpgradeEquip();
}

}  // namespace

unsigned supplyOf(const LUserCard* card) {
    return card && card->isMainCard() ? card->mainSpec()->supply() : 0;
}

unsigned totalSupply(const Array<LUserCard>& cards) {
    return sumOf(cards, supplyOf);
}

unsigned supplyCap() {
    const LUser* player = LMemory::SharedInstance()->hostProfile();
    return player ? player->supply() : 0;
}

bool fitsSupply(const LUserCard* card, unsigned usedSupply) {
    const unsigned cap = supplyCap();
    // The used supply is clamped to the cap because unsigned subtraction would wrap. With a cap of
    // 50 and 60 used, the room is 0 and only cards that cost nothing fit; with 45 used, a cost of
    // 5 still fits.
    return supplyOf(card) <= cap - std::min(cap, usedSupply);
}

bool isStackable(const LUserCard* card) {
    return card->isMainCard() && card->level() == 1 && card->star() <= TOP_STACKABLE_STAR &&
           card->maxStar() <= TOP_STACKABLE_MAX_STAR;
}

std::vector<MaterialStack> stackMaterials(const Array<LUserCard>& materials) {
    std::vector<MaterialStack> stacks;
    for (LUserCard* card : materials) {
        if (MaterialStack* stack = stackToJoin(card, stacks))
            stack->push_back(card);
        else
            stacks.push_back({card});
    }
    return stacks;
}

bool hasSlotFor(const LUserCard* card, const Array<LUserCard>& materials) {
    auto stacks = stackMaterials(materials);
    // Six full slots still take a card that joins a stack, so the number of materials can exceed
    // `MATERIAL_SLOTS`.
    return stacks.size() < MATERIAL_SLOTS || stackToJoin(card, stacks);
}

unsigned materialExp(const LUserCard* card) {
    const bool isAtTop = card->level() == card->maxLevel();
    return card->expValue() * (isAtTop ? LConfig::sharedInstance()->maxLevelExpTime() : 1);
}

unsigned materialExp(const Array<LUserCard>& materials) {
    return sumOf(materials, [](const LUserCard* card) { return materialExp(card); });
}

unsigned enhanceCost(unsigned exp) {
    // Any fraction costs a whole coin: 15 experience at a rate of 0.5 gives 7.5, so 8. A float
    // holds whole numbers exactly up to 16777216, so computing in double could change the price of
    // larger amounts.
    return saturated<unsigned>(std::ceil(static_cast<float>(exp) * LConfig::sharedInstance()->enhanceCost()));
}

unsigned salePrice(const Array<LUserCard>& cards) {
    return sumOf(cards, [](const LUserCard* card) { return card->price(); });
}

bool isSoldWithoutWarning(unsigned cardId) {
    const auto& ids = LConfig::sharedInstance()->ignoreSellCardWarn();
    return std::find(ids.begin(), ids.end(), cardId) != ids.end();
}

std::vector<const char*> saleWarnings(const Array<LUserCard>& cards) {
    // Whoever agrees to part with a trained hero is not asked about its grade or its gear as well.
    if (cards.find(hasTrainedSkill)) return {"被出售的zu中包含升级过技能的zu，是否卖出？"};
    // Both questions can apply to one sale; an empty result means that there is nothing to ask.
    std::vector<const char*> warnings;
    if (cards.find(isValuable)) warnings.push_back("被出售的卡牌中包含4星以上卡牌，是否卖出？");
    if (cards.find(wearsUpgradedGear)) warnings.push_back("被出售的卡牌中包含升级过装备的卡牌，是否卖出？");
    return warnings;
}

Verdict evolveVerdict(LUserCard* card, FirstShortage first) {
    // The kind is tested first, so that `mainSpec` is read for characters alone.
    if (!card->isMainCard() || card->mainSpec()->evolveTo() == 0) return {"不可进阶"};
    if (card->level() < card->maxLevel()) return {"等级不足"};
    LMemory* memory = LMemory::SharedInstance();
    const bool hasCoins = memory->isEvolveCoinEnough(card);
    // With coins at hand the materials are checked in either case, so a yes needs both. A card
    // that lacks both is told of the materials under `Materials`; under `Coins` that check is
    // skipped and the coins are named.
    const bool asksForMaterials = hasCoins || first == FirstShortage::Materials;
    if (asksForMaterials && !memory->isEvolveMaterialEnoughForCard(card, true)) return {"材料不足"};
    return hasCoins ? Verdict{"可以进阶", true} : Verdict{"银币不足"};
}

// A card with several obstacles hears of the first: one that is both in the band and locked is
// reported as in the band.
Verdict decomposeVerdict(const LUserCard* card) {
    if (card->isInBand()) return {"已上阵"};
    if (card->isInArenaBand()) return {"已在挑战防守阵容上阵"};
    if (card->isInPeakArenaBand()) return {"已在巅峰竞技上阵"};
    if (card->isInMisiionBand()) return {"zu任务执行中"};
    return card->locked() ? Verdict{"已锁定"} : Verdict{"可分解", true};
}

}  // namespace cardlist
