/*
 * Selects and orders character cards, and resolves the ids in a card to partners, skills and bond
 * skills. Partners are linked once, while the row is parsed, so the partner table must answer
 * lookups by then; skills are looked up on each call. List getters first filter the records by
 * kind, family or gallery flag, and some then sort the result with one of the comparators here.
 */
#include "Classes/specs/LMainSpec.h"

#include "Classes/specs/LConfig.h"
#include "Classes/specs/LInfluenceSpec.h"
#include "Classes/specs/LPartnerSpec.h"
#include "Classes/specs/LSkillSpec.h"
#include "Classes/specs/LSpecsResultSet.h"
#include "Classes/specs/SpecHelpers.h"

namespace {

Array<LMainSpec> sortedForKind(Array<LMainSpec> cards, unsigned mask) {
    // The mask is compared as a whole, not bit by bit: a mask of 3 asks for both kinds and leaves
    // the cards in the order they came.
    if (mask == LMainSpec::KIND_HERO) return specs::sorted(cards, compareHero);
    if (mask == LMainSpec::KIND_NPC) return specs::sorted(cards, compareNPC);
    return cards;
}

bool isListed(const LMainSpec* card) {
    return card->isShow() == 1;
}

}  // namespace

int compareHero(const LMainSpec* a, const LMainSpec* b) {
    return specs::order({{a->familyId(), b->familyId()}, {a->star(), b->star()}, {a->form(), b->form()}});
}

int compareNPC(const LMainSpec* a, const LMainSpec* b) {
    return specs::order({{a->star(), b->star()}, {a->familyId(), b->familyId()}, {a->form(), b->form()}});
}

int sort_main_card_for_gallery(const LMainSpec* a, const LMainSpec* b) {
    // Rank decides first; cards of equal rank fall back to the hero order of family, star and
    // form.
    return a->rank() != b->rank() ? specs::order(a->rank(), b->rank()) : compareHero(a, b);
}

void LMainSpec::parseRow(const LSpecsResultSet& row) {
    // Created before the early return, so a card without partners has an empty list.
    partners(Array<LPartnerSpec>::create());
    const std::string ids = row.text("partner");
    if (ids.empty()) return;
    for (const unsigned id : specs::splitNumbers(ids)) {
        // Partner ids without a row are skipped without a log entry.
        if (auto* partner = LPartnerSpec::getSpecById(id)) partners().add(partner);
    }
}

LMainSpec* LMainSpec::getCardById(unsigned id) {
    auto* card = findBy(&LMainSpec::cardId, id);
    // Id 0 is taken as "no card" and returns null quietly; other unknown ids are logged.
    if (!card && id != 0) mlib::logError("can't find m spec for %u", id);
    return card;
}

Array<LMainSpec> LMainSpec::getCardsByType(unsigned mask) {
    // One shared bit is enough, so a card of type 3 is found with mask 1 and with mask 2.
    return select([&](auto* card) { return (card->type() & mask) != 0; });
}

Array<LMainSpec> LMainSpec::getCardsSorted(unsigned mask) {
    return sortedForKind(getCardsByType(mask), mask);
}

Array<LMainSpec> LMainSpec::getCardsNotForm(unsigned mask) {
    // Despite the name, the filter is the isShow flag and not the card's form.
    return sortedForKind(getCardsByType(mask).filtered(isListed), mask);
}

Array<LMainSpec> LMainSpec::getCardsForGallery(bool sorted) {
    return sorted ? specs::sorted(select(isListed), sort_main_card_for_gallery) : select(isListed);
}

LMainSpec* LMainSpec::getMinStarCardByFamilyId(unsigned familyId) {
    constexpr unsigned STAR_BOUND = 10;
    LMainSpec* lowest = nullptr;
    for (auto* card : getCardsByFamilyID(familyId)) {
        // The bound applies until a first card is found, so only cards below 10 stars can be
        // returned. The strict comparison keeps the earlier card on a tie, and a family with no
        // match gives null.
        if (card->star() < (lowest ? lowest->star() : STAR_BOUND)) lowest = card;
    }
    return lowest;
}

Array<LMainSpec> LMainSpec::getCardsByFamilyID(unsigned familyId) {
    // Evolved forms share the family id, so the form test is what limits the result to base forms.
    return select([&](auto* card) { return card->familyId() == familyId && card->form() == 0; });
}

Array<LMainSpec> LMainSpec::getBrellanLikeCards() {
    return select([](auto* card) { return card->isBrellanLike(); });
}

LSkillSpec* LMainSpec::getSkill() const {
    return LSkillSpec::getSkillById(skill());
}

LSkillSpec* LMainSpec::getSpecialSkill() const {
    // 0 means the card has no special skill, so the lookup is skipped; getSkill passes its id on
    // without such a test.
    return specialSkill() ? LSkillSpec::getSkillById(specialSkill()) : nullptr;
}

LSkillSpec* LMainSpec::getSpecialSkill_2() const {
    return specialSkill2() ? LSkillSpec::getSkillById(specialSkill2()) : nullptr;
}

LInfluenceSpec* LMainSpec::getInfluenceSkill() const {
    return LInfluenceSpec::getSkillById(influence());
}

bool LMainSpec::isBrellanLike() const {
    // The column is signed and is cast so that both sides compare as unsigned.
    return static_cast<unsigned>(fragmentId()) == LConfig::sharedInstance()->idpropuniversalclone();
}
