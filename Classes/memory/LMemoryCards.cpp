/*
 * Looks up, filters and orders the player's cards, and finds or creates the skill records that
 * belong to them. Each order is a tuple compared from left to right, shared by the sorted lists
 * and the public compare methods so that they agree. The list in material order is kept between
 * calls, and getAvailableUserCard picks from it. Removing a card first withdraws it from pending
 * enhancement, study and evolution, then announces the removal, and only then takes it off the
 * main list.
 */
#include "Classes/memory/LMemory.h"

#include "Classes/memory/Lookup.h"
#include "Classes/module/LMissions.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserPartner.h"
#include "Classes/module/LUserPeakArena.h"
#include "Classes/module/LUserSkill.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LMainSpec.h"

#include <algorithm>
#include <tuple>

namespace {

// The order of the values matters, because materialOrder compares them: with the earlier keys
// equal, a card in the main formation comes before one on a mission.
enum FormationRank { IN_NO_FORMATION, IN_MAIN_FORMATION, IN_DEFENCE, IN_PEAK_ARENA, ON_MISSION };

// A card in several formations gets the first that matches, so one in both the main formation and
// the defence ranks as IN_MAIN_FORMATION.
FormationRank formationRank(const LUserCard* card) {
    if (card->isInBand()) return IN_MAIN_FORMATION;
    if (card->isInArenaBand()) return IN_DEFENCE;
    if (card->isInPeakArenaBand()) return IN_PEAK_ARENA;
    return card->isInMisiionBand() ? ON_MISSION : IN_NO_FORMATION;
}

bool hasEquipLevels(const LUserCard* card) {
    return std::any_of(std::begin(LUserCard::EQUIP_SLOTS), std::end(LUserCard::EQUIP_SLOTS), [card](unsigned slot) {
        const LUserEquipCard* item = card->getUserEquipByType(slot);
        return item && item->level() != 0;
    });
}

/// Free cards, then locked ones, then those in formations; in each group the least developed first.
auto materialOrder(const LUserCard* card) {
    const FormationRank rank = formationRank(card);
    // Among cards in formations a locked one comes first; among the others, last.
    const bool isSpared = rank == IN_NO_FORMATION ? card->locked() : !card->locked();
    // False sorts before true, so the first two keys give four groups: free (false, false), free
    // but locked (false, true), locked in a formation (true, false) and unlocked in a formation
    // (true, true). The later keys only decide within a group.
    return std::tuple(rank != IN_NO_FORMATION, isSpared, rank, card->getMaxSkillLevel(), hasEquipLevels(card),
                      card->level());
}

auto breakDownOrder(const LUserCard* card) {
    // Cards that are not busy lead. The negated flags work the other way round and put a card that
    // has the property before one that lacks it.
    return std::tuple(card->isBusy(), !card->isInBand(), !card->isInArenaBand(), !card->isInPeakArenaBand(),
                      !card->isInMisiionBand(), !card->locked(), card->maxLevel(), card->level(), card->cardId());
}

auto missionOrder(const LUserCard* card) {
    const unsigned kind = card->mainSpec() ? card->mainSpec()->type() : 0;
    // The price is widened to long so that it can be negated without wrapping round.
    return std::tuple(card->level(), -long{card->price()}, card->star(), card->form(), kind, card->cardId());
}

/// Each dreamland bars one profession.
unsigned barredProfession(unsigned campaignType) {
    // Each value is a single bit that getCardsForDreamland tests against a card's profession. The
    // first dreamland type bars 4 and the second bars 1; outside the dreamlands the mask is 0,
    // which bars no card. The range of dreamland types must not outgrow this table.
    constexpr unsigned BARRED[] = {4, 1, 8, 2};
    const bool isDreamland = campaignType >= CAMPAIGN_DREAMLAND_FIRST && campaignType <= CAMPAIGN_DREAMLAND_LAST;
    return isDreamland ? BARRED[campaignType - CAMPAIGN_DREAMLAND_FIRST] : 0;
}

/// From 1; 0 for a card in no team.
unsigned peakArenaTeamOf(const LUserPeakArena* arena, unsigned recordId) {
    // Counting down means that a card in two teams gets the higher number. The loop ends before
    // number reaches 0, so number - 1 cannot wrap.
    for (unsigned number = LUserPeakArena::TEAM_COUNT; arena && number > 0; --number) {
        const LUserFormation* team = arena->formationAt(number - 1);
        if (team && team->contains(recordId)) return number;
    }
    return 0;
}

bool isCard(const LUserCard* card, unsigned recordId) {
    return card && card->recordId() == recordId;
}

void withdrawFromEnhancement(LMemory& memory, unsigned recordId) {
    if (!memory.enhanceTargetCard()) return;
    if (isCard(memory.enhanceTargetCard(), recordId)) memory.enhanceTargetCard(nullptr);
    memory.enhanceMaterialCards().remove(findBy(memory.enhanceMaterialCards(), &LUserCard::recordId, recordId));
}

void withdrawFromEvolution(LMemory& memory, unsigned recordId) {
    if (!memory.evolveSrcCard()) return;
    // Losing the source card ends the whole evolution, target and materials included. Losing a
    // material leaves the source and target in place.
    if (isCard(memory.evolveSrcCard(), recordId)) {
        memory.evolveSrcCard(nullptr);
        memory.evolveDstCard(nullptr);
        memory.evolveMaterials(nullptr);
    }
    // The recipe keeps its entry, which now stands for a missing material.
    if (auto* material = findBy(memory.evolveMaterials().as<LUserCard>(), &LUserCard::recordId, recordId))
        material->recordId(0);
}

}  // namespace

LUserCard* LMemory::getUserCard(unsigned recordId) const {
    return findBy(mainCards(), &LUserCard::recordId, recordId);
}

bool LMemory::isMyCard(LUserCard* card) const {
    return card && card->recordId() != 0 && getUserCard(card->recordId());
}

bool LMemory::hasCardForFamily(unsigned familyId) const {
    return mainCards().find(
        [=](LUserCard* card) { return card->mainSpec() && card->mainSpec()->familyId() == familyId; });
}

void LMemory::removeUserCard(LUserCard* card) {
    if (!card || !mainCards()) return;
    // The steps below drop references to the card, yet the event and the final removal still need
    // it.
    const Ref<LUserCard> keptAlive = card;
    const unsigned recordId = card->recordId();
    withdrawFromEnhancement(*this, recordId);
    if (isCard(studyInfluenceCard(), recordId)) studyInfluenceCard(nullptr);
    // Last, as it may take the card's record id away.
    withdrawFromEvolution(*this, recordId);
    // Listeners are told while the card is still in mainCards, but after its pending uses have
    // been cleared.
    dispatchEvent(mlib::MEvent(EVENT_REMOVE_USER_CARD, card));
    mainCards().remove(card);
}

Array<LUserCard> LMemory::getAllCards() const {
    // A copy lets callers sort or shorten the result without disturbing mainCards, as
    // updateMainCardsSortedByCompareMaterial does.
    return mainCards().copy();
}

Array<LUserCard> LMemory::getEnhancableCards() const {
    return mainCards().filtered([](LUserCard* card) { return card->level() < card->maxLevel(); });
}

Array<LUserCard> LMemory::getEvolvableCards() const {
    return mainCards().filtered([](LUserCard* card) { return card->mainSpec() && card->mainSpec()->evolveTo() != 0; });
}

Array<LUserCard> LMemory::getCardsForSell() const {
    return mainCards().filtered([](LUserCard* card) { return !card->isBusy(); });
}

Array<LUserCard> LMemory::getCardsForDreamland(unsigned campaignType) const {
    const unsigned barred = barredProfession(campaignType);
    return mainCards().filtered([barred](LUserCard* card) { return (card->profession() & barred) == 0; });
}

Array<LUserCard> LMemory::getCardsForPeakArenaTeamSelect() {
    // The team number is written into the cards themselves, and the 0 for a card in no team clears
    // a number left from an earlier call.
    for (auto* card : mainCards()) card->peakArenaFormationId(peakArenaTeamOf(userPeakArena(), card->recordId()));
    return getAllCards();
}

Array<LUserCard> LMemory::getMissionAvailableCards(unsigned missionId) const {
    if (!missions()) return getAllCards();
    std::set<unsigned> away;
    for (const auto& [id, team] : missions()->getFormationMap()) {
        // The mission's own team stays available so that it can be rearranged. With cards 7 and 8
        // on mission 1 and card 9 on mission 2, asking for mission 1 leaves out only card 9.
        if (id != missionId) away.insert(team.begin(), team.end());
    }
    return mainCards().filtered([&](LUserCard* card) { return !away.contains(card->recordId()); });
}

Array<LUserCard> LMemory::getBreakDownUserCard() const {
    auto cards = mainCards().filtered(
        [](LUserCard* card) { return card->mainSpec() && card->mainSpec()->breakDownOutput() != 0; });
    sortBy(cards, breakDownOrder);
    return cards;
}

Array<LUserCard> LMemory::updateMainCardsSortedByCompareMaterial(bool force) {
    // Without force a kept list is returned in its old order, so after a change to levels, locks
    // or formations a caller needs force to see the new one.
    if (!mainCards().empty() && (force || !mainCardsSortedByCompareMaterial())) {
        auto cards = getAllCards();
        // This has to come before the sort, as materialOrder reads getMaxSkillLevel().
        for (auto* card : cards) card->resetMaxSkillLevel();
        sortBy(cards, materialOrder);
        mainCardsSortedByCompareMaterial(cards);
    }
    return mainCardsSortedByCompareMaterial();
}

LUserCard* LMemory::getAvailableUserCard(unsigned cardId, const Array<engine::Object>& exclude, bool force) {
    const auto taken = exclude.as<LUserCard>();
    // The list is in material order, so the first match is the card that order would give up
    // first. Exclusion goes by record id, so another object with the same id is excluded too.
    return updateMainCardsSortedByCompareMaterial(force).find([&](LUserCard* card) {
        return card->cardId() == cardId && !findBy(taken, &LUserCard::recordId, card->recordId());
    });
}

bool LMemory::compareMaterial(LUserCard* a, LUserCard* b) {
    return materialOrder(a) < materialOrder(b);
}

bool LMemory::compareMainCardAndEquipCardBreakDown(LUserCard* a, LUserCard* b) {
    return breakDownOrder(a) < breakDownOrder(b);
}

bool LMemory::compareCardForMission(LUserCard* a, LUserCard* b) {
    // Greater-than reverses missionOrder, so the highest level comes first. The price was negated
    // there, so among equal levels the cheaper card leads.
    return missionOrder(a) > missionOrder(b);
}

LUserPartner* LMemory::getPartnerById(unsigned partnerId) const {
    return findBy(partners(), &LUserPartner::partnerId, partnerId);
}

void LMemory::updateSkills(LUserSkill* skill) {
    appendReplacing(userSkills(), &LUserSkill::recordId, skill);
}

LUserCard* LMemory::getSkillMainCard(unsigned skillRecordId) const {
    return mainCards().find([id = skillRecordId](LUserCard* card) {
        return card->normalSkill() == id || card->activeSkill() == id || card->specialSkill() == id;
    });
}

LUserSkill* LMemory::getUserSkillByRecordId(unsigned skillRecordId) {
    if (auto* skill = findBy(userSkills(), &LUserSkill::recordId, skillRecordId)) return skill;

    // 0 is what a card without such a skill holds.
    LUserCard* card = skillRecordId != 0 ? getSkillMainCard(skillRecordId) : nullptr;
    // hasSkill fills this in, and createOriginSkill needs it to build the record.
    unsigned kind = 0;
    if (!card || !card->hasSkill(skillRecordId, kind)) return nullptr;
    auto* skill = LUserSkill::createOriginSkill(skillRecordId, card, kind);
    // Storing the record lets the next call find it instead of creating a second one.
    userSkills().add(skill);
    return skill;
}

bool LMemory::hasUpgradeSkill(LUserCard* card) {
    // Level 1 counts as untrained. The lookup can add missing skill records as it goes, and it
    // stops at the first trained skill.
    const auto isTrained = [this](unsigned skillRecordId) {
        const LUserSkill* skill = getUserSkillByRecordId(skillRecordId);
        return skill && skill->level() > 1;
    };
    return card &&
           (isTrained(card->normalSkill()) || isTrained(card->activeSkill()) || isTrained(card->specialSkill()));
}
