// How the defeat panel finds its advice.
#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserProp.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LEquipUpgradeSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/views/campaign/LCampaignFailTo.h"
#include "mlib/c++/mlib_utils.h"

namespace {

using Cards = LCampaignFailTo::Cards;
using Pieces = Array<LUserEquipCard>;
using PieceRule = std::function<bool(LUserEquipCard*)>;

constexpr unsigned HIGHEST_MATERIAL_STAR = 3;
// Entries of guideCampStage after these are not looked at.
constexpr size_t ADVISED_CAMPAIGN_COUNT = 2;

LMemory* memory() {
    return LMemory::SharedInstance();
}

const LConfig* config() {
    return LConfig::sharedInstance();
}

// Compared as long long, which holds each 32-bit value, signed or unsigned, so neither side
// changes its meaning in the comparison.
bool canAfford(unsigned coins) {
    return static_cast<long long>(memory()->hostProfile()->coin()) >= coins;
}

// ---- Narrowing down ----

/// Those that share the highest score, in their order.
template <class T, class Score>
Array<T> best(const Array<T>& items, Score score) {
    // Starts at the lowest value, so that the first item always sets the mark; an empty list stays
    // empty. Scores of 3, 5 and 5 keep the last two items. The score is computed twice for each
    // item and must give the same value both times.
    long long highest = std::numeric_limits<long long>::min();
    for (T* item : items) highest = std::max<long long>(highest, score(item));
    return items.filtered([&](T* item) { return score(item) == highest; });
}

template <class T>
Array<T> atLowestLevel(const Array<T>& items) {
    // Levels 4, 2 and 2 become -4, -2 and -2, so the highest score picks the lowest level. The
    // cast comes before the minus, because an unsigned level would wrap around.
    return best(items, [](T* item) { return -static_cast<long long>(item->level()); });
}

Cards atHighestLevel(const Cards& cards) {
    return best(cards, [](LUserCard* card) { return card->level(); });
}

/// Those that the rule holds for, or all when there are none.
template <class Rule>
Cards preferring(const Cards& cards, Rule rule) {
    const Cards preferred = cards.filtered(rule);
    return preferred.empty() ? cards : preferred;
}

// Leaves out empty slots and pieces that fail the rule, and keeps the order of EQUIP_SLOTS, on
// which weakestPiece() relies for ties.
Pieces wornPieces(const LUserCard* card, const PieceRule& qualifies) {
    auto pieces = Pieces::create();
    for (const unsigned slot : LUserCard::EQUIP_SLOTS) {
        if (LUserEquipCard* piece = card->getUserEquipByType(slot); piece && qualifies(piece)) pieces.add(piece);
    }
    return pieces;
}

Cards wearing(const Cards& cards, const PieceRule& qualifies) {
    return cards.filtered([&](LUserCard* card) { return !wornPieces(card, qualifies).empty(); });
}

// Doesn't sort but narrows: of cards with a maxStar of 5, 4 and 5 the two fives remain, in their
// order.
Cards getSortCardsByMaxStar(const Cards& cards) {
    return best(cards, [](LUserCard* card) { return card->maxStar(); });
}

// Cards below four stars go first; if there are none, the whole list is returned, so a filled list
// never becomes empty here.
Cards getSortCardsByFourStar(const Cards& cards) {
    return preferring(cards, [](LUserCard* card) { return card->star() < 4; });
}

// Looks at all the pieces a card wears, not only at those that qualify for the advice. If none is
// above level 1, the choice stays as wide as it was.
Cards getCardsByEquipLevel(const Cards& cards) {
    const Cards upgraded = wearing(cards, [](LUserEquipCard* piece) { return piece->level() > 1; });
    return upgraded.empty() ? cards : upgraded;
}

LUserCard* anyOf(const Cards& cards) {
    // The remaining cards are equally good, so one is drawn at random. The test for an empty list
    // comes first, since there is no last index to draw up to.
    return cards.empty() ? nullptr : cards[mlib::rand_in_range(0, cards.size() - 1)];
}

// ---- Cards ----

Cards readyToEvolve(const Cards& team) {
    // While evolving is still closed the empty list passes through the later filters and ends as a
    // null card.
    if (!lutils::checkOpenConditions(config()->openStageEvolve())) return {};
    // Materials are not considered here; that is what separates the two evolve advices for cards.
    return team.filtered(
        [](LUserCard* card) { return card->level() == card->maxLevel() && card->createEvolveTargetCard(); });
}

// The card itself must have a spec, which cardToEnhance() checks before it calls this; only the
// material's spec is tested here.
bool canFeed(const LUserCard* material, const LUserCard* card) {
    const LMainSpec* spec = material->mainSpec();
    if (!spec) return false;
    // Arena cards and others don't mix: an arena card takes only arena cards with a highest level
    // of 1, and the next line bars arena cards from feeding the others.
    if (card->mainSpec()->isArena()) return spec->isArena() && spec->maxLevel() == 1;
    if (spec->isArena()) return false;
    const auto& expCards = config()->idMainExpcard();
    // Experience cards are accepted before the tests below, so a lock or a low star limit doesn't
    // matter for them.
    if (std::find(expCards.begin(), expCards.end(), spec->cardId()) != expCards.end()) return true;
    // An ordinary card may be used up only if it is unlocked, not in a band, cannot evolve, has
    // form 0 and at most three stars, and is not the card to be enhanced.
    return !material->locked() && !material->isInBand() && spec->evolveTo() == 0 && spec->form() == 0 &&
           spec->star() <= HIGHEST_MATERIAL_STAR && material != card;
}

LUserCard* cardToEnhance(const Cards& team, bool withMaterial) {
    const Cards candidates = team.filtered([&](LUserCard* card) {
        if (!card->mainSpec() || card->level() >= card->maxLevel()) return false;
        // Searches the player's whole collection and not just the team.
        const bool hasMaterial = memory()->mainCards().find([&](LUserCard* other) { return canFeed(other, card); });
        return hasMaterial == withMaterial;
    });
    // The star limit weighs more than the level: of cards with maxStar 5 at level 30, maxStar 5 at
    // level 10 and maxStar 4 at level 1, the second is chosen.
    return anyOf(atLowestLevel(getSortCardsByMaxStar(candidates)));
}

// ---- Equipment ----

Cards bestWearers(const Cards& team, const PieceRule& qualifies) {
    // With equipment still closed there are no wearers, and the advice ends as a null piece.
    if (!lutils::checkOpenConditions(config()->openStageEquip())) return {};
    return getSortCardsByMaxStar(wearing(team, qualifies));
}

/// The weakest qualifying piece of one of those who wear the weakest of all. The slots are in the order of their types.
LUserEquipCard* weakestPiece(const Cards& wearers, const PieceRule& qualifies) {
    // Each wearer must have at least one qualifying piece, so the list has to be filtered by the
    // same rule that is passed here. Among equally low pieces the first slot wins.
    const auto weakestOf = [&](LUserCard* card) { return atLowestLevel(wornPieces(card, qualifies)).first(); };
    // If the weakest pieces of three wearers are at levels 6, 3 and 3, the draw is between the
    // last two. Chance picks the owner, but not the piece.
    LUserCard* owner =
        anyOf(best(wearers, [&](LUserCard* card) { return -static_cast<long long>(weakestOf(card)->level()); }));
    return owner ? weakestOf(owner) : nullptr;
}

LUserEquipCard* pieceToEvolve(const Cards& team, const PieceRule& qualifies) {
    return weakestPiece(bestWearers(team, qualifies), qualifies);
}

LUserEquipCard* pieceToEnhance(const Cards& team, bool isAffordable) {
    const auto qualifies = [isAffordable](LUserEquipCard* piece) {
        // A piece without an upgrade row for its star, form and level is out in both variants. The
        // others fall into exactly one of them, according to whether the coins cover the cost.
        const auto* step = LEquipUpgradeSpec::getSpec(piece->star(), piece->form(), piece->level());
        return step && piece->canEnhance() && canAfford(step->cost()) == isAffordable;
    };
    // Narrowing the wearers further is fine for weakestPiece(), because each card that remains
    // still has a qualifying piece.
    return weakestPiece(getCardsByEquipLevel(bestWearers(team, qualifies)), qualifies);
}

bool isAdvisedCampaign(unsigned campaignId) {
    auto entries = mlib::split_string(config()->guideCampStage(), ";");
    // The minimum keeps a shorter list from being filled up with empty entries. With
    // "12,3;15,1;20,2" the entries for 12 and 15 stay, so campaign 20 is not advised; only the
    // number before the comma is compared.
    entries.resize(std::min(entries.size(), ADVISED_CAMPAIGN_COUNT));
    return std::any_of(entries.begin(), entries.end(), [=](const std::string& entry) {
        return mlib::value_from_string<unsigned>(mlib::split_string(entry, ",").front()) == campaignId;
    });
}

}  // namespace

LUserCard* LCampaignFailTo::getEvolveUserCardByA(const Cards& team) {
    const Cards supplied = readyToEvolve(team).filtered([](LUserCard* card) {
        // Starts as false and is set by getEvolveMaterials(), whose other results are not needed
        // here.
        bool isEnough = false;
        memory()->getEvolveMaterials(card, isEnough, true);
        return isEnough;
    });
    return anyOf(atHighestLevel(getSortCardsByMaxStar(supplied)));
}

LUserCard* LCampaignFailTo::getEvolveUserCardByB(const Cards& team) {
    // The order of the filters matters: the highest maxStar is settled first, and the preference
    // for fewer than four stars applies only among those cards, followed by the highest level.
    return anyOf(atHighestLevel(getSortCardsByFourStar(getSortCardsByMaxStar(readyToEvolve(team)))));
}

LUserCard* LCampaignFailTo::getEnhanceUserCardByA(const Cards& team) {
    return cardToEnhance(team, true);
}

LUserCard* LCampaignFailTo::getEnhanceUserCardByB(const Cards& team) {
    return cardToEnhance(team, false);
}

LUserEquipCard* LCampaignFailTo::getEvolveEquipByA(const Cards& team) {
    return pieceToEvolve(team, [](LUserEquipCard* piece) {
        // The coins are checked before the materials, so the search is spared for a piece that
        // cannot be paid for.
        if (!piece->canEvolve() || !canAfford(piece->cardSpec()->evolve_coin())) return false;
        bool isEnough = false;
        memory()->getEvolveMaterials(piece, isEnough);
        return isEnough;
    });
}

LUserEquipCard* LCampaignFailTo::getEvolveEquipByB(const Cards& team) {
    // Drops the tests for coins and materials, so it also finds pieces for which the player still
    // has to gather them.
    return pieceToEvolve(team, [](LUserEquipCard* piece) { return piece->canEvolve(); });
}

LUserEquipCard* LCampaignFailTo::getEnhanceEquipByA(const Cards& team) {
    return pieceToEnhance(team, true);
}

LUserEquipCard* LCampaignFailTo::getEnhanceEquipByB(const Cards& team) {
    return pieceToEnhance(team, false);
}

// The first campaign that is running, advised and has a stage 1 settles the matter. If the player
// lacks the energy or has no attempts left there, the answer is null and no later campaign is
// tried.
LCampaignConfigSpec* LCampaignFailTo::getCampaignActivity() {
    if (!lutils::checkOpenConditions(config()->openStageActivity())) return nullptr;
    for (unsigned page = 1; page <= LCampaignConfigSpec::getMaxPageByType(CAMPAIGN_ACTIVITY); ++page) {
        for (auto* campaign : LCampaignConfigSpec::getCampaignsByPageAndType(page, CAMPAIGN_ACTIVITY, true)) {
            const unsigned id = campaign->campaign_id();
            const bool isRunning = campaign->isOpen() && !campaign->is_activity() && memory()->isActivityOpen(id);
            const LStageConfigSpec* first = LStageConfigSpec::getStage(id, 1);
            if (!isRunning || !isAdvisedCampaign(id) || !first) continue;
            const bool canFight = memory()->hostProfile()->energy() >= first->energy() && first->getLeftTimes() != 0;
            return canFight ? campaign : nullptr;
        }
    }
    return nullptr;
}

unsigned LCampaignFailTo::getCallCardPropId() {
    // The gold coupon is looked at first, so it wins when the player holds both; 0 means that
    // there is neither.
    for (const unsigned couponId : {config()->idGoldCouponID(), config()->idSilverCouponID()}) {
        if (memory()->getProp(couponId)->amount() > 0) return couponId;
    }
    return 0;
}

std::vector<kToTravelTo_t> LCampaignFailTo::adviceFor(const Cards& team) {
    std::vector<kToTravelTo_t> kinds;
    // Hands the finding back, so that the same call both fills the list and tells whether the
    // second variant is still needed.
    const auto offer = [&](kToTravelTo_t kind, bool isFound) {
        if (isFound) kinds.push_back(kind);
        return isFound;
    };
    // The order of the calls is the order of the advice: what can be done at once, then the
    // activity and recruiting, then what still lacks something. Only the kind is kept, not the
    // card or piece that was found.
    const bool evolvesCard = offer(TRAVEL_EVOLVE_CARD_A, getEvolveUserCardByA(team));
    const bool enhancesCard = offer(TRAVEL_ENHANCE_CARD_A, getEnhanceUserCardByA(team));
    const bool evolvesPiece = offer(TRAVEL_EVOLVE_EQUIP_A, getEvolveEquipByA(team));
    const bool enhancesPiece = offer(TRAVEL_ENHANCE_EQUIP_A, getEnhanceEquipByA(team));
    offer(TRAVEL_SPECIAL_CAMPAIGN, getCampaignActivity());
    offer(TRAVEL_RECRUIT, getCallCardPropId() != 0);
    // The second variant is searched for only when the first found nothing. If
    // getEvolveUserCardByA() finds a card, TRAVEL_EVOLVE_CARD_B is left out and its search doesn't
    // run.
    offer(TRAVEL_EVOLVE_CARD_B, !evolvesCard && getEvolveUserCardByB(team));
    offer(TRAVEL_EVOLVE_EQUIP_B, !evolvesPiece && getEvolveEquipByB(team));
    offer(TRAVEL_ENHANCE_CARD_B, !enhancesCard && getEnhanceUserCardByB(team));
    offer(TRAVEL_ENHANCE_EQUIP_B, !enhancesPiece && getEnhanceEquipByB(team));
    return kinds;
}
