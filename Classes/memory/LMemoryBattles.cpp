/*
 * Turns battle JSON into the two teams of troops shown in a fight, and answers questions about
 * battle records and the brave arena. The parse methods for troops differ in the line-up of the
 * player's cards they choose, and all end in one helper that stores both teams in the memory
 * object. The resurrect methods change that stored attacking team, so a battle must have been
 * parsed before them. The notices compare stored records with the time of the last visit, while
 * opponents' cards are cached by owner and stage.
 */
#include "Classes/memory/LMemory.h"

#include "Classes/memory/Lookup.h"
#include "Classes/module/LBattleRecord.h"
#include "Classes/module/LTroop.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserDreamland.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserPeakArena.h"
#include "Classes/specs/LBraveArenaSpec.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/BraveArena.h"
#include "Classes/utils/OpenConditions.h"

#include <algorithm>
#include <array>

namespace {

constexpr unsigned OPPONENTS_PER_PAGE = 5;
constexpr unsigned BRAVE_ARENA_PAGES = 3;

/// The player's cards by slot; null for an empty slot.
using LineUp = std::array<const LUserCard*, LTroop::TEAM_SIZE>;

template <class FindCard>
LineUp lineUpOf(const LUserFormation* team, FindCard findCard) {
    LineUp cards{};
    // A null team gives a line-up of nulls, and stopping at the shorter of the two lengths keeps a
    // formation of another size within both arrays.
    for (std::size_t slot = 0; team && slot < std::min(cards.size(), team->slots().size()); ++slot) {
        if (const unsigned recordId = team->slots()[slot]) cards[slot] = findCard(recordId);
    }
    return cards;
}

LineUp ownLineUp(const LMemory& memory, const LUserFormation* team) {
    return lineUpOf(team, [&](unsigned recordId) { return memory.getUserCard(recordId); });
}

LineUp mainLineUp(const LMemory& memory) {
    const LUserFormation* team = memory.formation();
    LineUp cards = ownLineUp(memory, team);
    const bool hasFriend = team && team->friendUserId() != 0 && team->friendCard();
    // The position counts from 1, so a friend at position 3 goes into cards[2], replacing whatever
    // was there. A position outside the team leaves the line-up as it was.
    if (hasFriend && team->friendPos() >= 1 && team->friendPos() <= std::ssize(cards))
        cards[team->friendPos() - 1] = team->friendCard();
    return cards;
}

LineUp braveArenaLineUp(const LMemory& memory) {
    return lineUpOf(memory.braveArenaSelf() ? memory.braveArenaSelf()->formation() : nullptr, [&](unsigned recordId) {
        // The formation's ids are resolved against the brave arena's own set of cards, not against
        // mainCards.
        const auto* snapshot = memory.getBraveArenaSelfCard(recordId);
        return snapshot ? snapshot->user_card() : nullptr;
    });
}

LUserFormation* dreamlandFormation(const LMemory& memory) {
    const LCampaignConfigSpec* campaign = memory.curDreamlandCampaignSpec();
    return campaign && memory.dreamland() ? memory.dreamland()->formation().get(campaign->campaign_id()) : nullptr;
}

/// A card of the line-up for which the battle has no unit fell in an earlier fight, and is shown dead.
void setUpTroops(LMemory& memory, JsonView battle, const LineUp& cards) {
    auto attackers = LTroop::createTeam(battle["attacker"]["units"]);
    for (std::size_t slot = 0; slot < cards.size(); ++slot) {
        LTroop* troop = attackers[slot];
        // The dead flag is set before the gap is filled, so a card put in below stays dead. With
        // cards in slots 0 and 1 but a unit only in slot 0, slot 0 is alive, slot 1 shows its card
        // as dead, and the rest remain empty.
        troop->isDead(troop->isEmpty());
        if (troop->isEmpty() && cards[slot]) {
            troop->isEmpty(false);
            troop->cardId(cards[slot]->cardId());
        }
    }
    memory.atkTroops(attackers);
    memory.defTroops(LTroop::createTeam(battle["defender"]["units"]));
}

void revive(const Array<LTroop>& troops, int slot) {
    if (auto* troop = troops.at(slot)) troop->isDead(false);
}

Array<LBattleRecord> unseenDefences(const Array<LBattleRecord>& records, unsigned lastSeen) {
    // A record at exactly lastSeen counts as seen. With lastSeen 100, defences at 130, 110 and 90
    // leave the first two, while 100 and 90 leave none.
    const auto isUnseen = [lastSeen](LBattleRecord* record) { return record->matchTime() > lastSeen; };
    const auto defences = LBattleRecord::getDefenceRecords(records);
    // The newest comes first; once it was seen, so were the others.
    return !defences.empty() && isUnseen(defences.first()) ? defences.filtered(isUnseen) : nullptr;
}

bool changedRank(const LBattleRecord* record) {
    return record->rankChanges() > 0;
}

}  // namespace

void LMemory::parseTroops(JsonView battle, bool braveArena, bool dreamland) {
    // The brave arena wins if both flags are set. With neither, the main formation is used,
    // including a friend's card.
    if (braveArena) {
        setUpTroops(*this, battle, braveArenaLineUp(*this));
    } else if (dreamland) {
        setUpTroops(*this, battle, ownLineUp(*this, dreamlandFormation(*this)));
    } else {
        setUpTroops(*this, battle, mainLineUp(*this));
    }
}

void LMemory::parseSimulateTroops(JsonView battle) {
    // With no cards to fill the gaps, a slot without a unit stays empty.
    setUpTroops(*this, battle, {});
}

void LMemory::parsePeakArenaTroops(JsonView battle, unsigned round) {
    const LUserPeakArena* arena = userPeakArena();
    // Rounds count from 1 and formations from 0, so round 1 uses formation 0. A round of 0 must
    // not be passed, as the unsigned subtraction would wrap round.
    setUpTroops(*this, battle, ownLineUp(*this, arena ? arena->formationAt(round - 1) : nullptr));
}

void LMemory::resurrect(unsigned recordId) {
    // The slot comes from the current main formation, which must therefore still match the one the
    // battle was parsed with.
    if (formation()) revive(atkTroops(), formation()->getSlotForRecordId(recordId));
}

int LMemory::dreamlandResurrect(unsigned recordId) {
    const LUserFormation* team = dreamlandFormation(*this);
    // The slot is also the return value, with -1 when the current campaign has no formation.
    const int slot = team ? team->getDreamlandSlotForRecordId(recordId) : -1;
    revive(atkTroops(), slot);
    return slot;
}

LBattleRecord* LMemory::getBattleRecord(unsigned recordId) const {
    // Ordinary records are searched first, so they win if both lists hold the same id.
    auto* record = findBy(battleRecords(), &LBattleRecord::recordId, recordId);
    return record ? record : findBy(peakBattleRecords(), &LBattleRecord::recordId, recordId);
}

LBattleRecordDetail* LMemory::getBattleRecordDetail(unsigned recordId) const {
    return findBy(battleRecordDetails(), &LBattleRecordDetail::recordId, recordId);
}

bool LMemory::hasArenaBattleRecordNotify() const {
    return !unseenDefences(battleRecords(), lastEnterArenaRecord()).empty();
}

bool LMemory::hasArenaEntryBattleRecordNotify() const {
    return unseenDefences(battleRecords(), lastEnterArenaRecord()).find(changedRank);
}

bool LMemory::hasPeakArenaBattleRecordNotify() const {
    return !unseenDefences(peakBattleRecords(), lastEnterPeakArenaRecord()).empty();
}

bool LMemory::hasPeakArenaEntryBattleRecordNotify() const {
    return unseenDefences(peakBattleRecords(), lastEnterPeakArenaRecord()).find(changedRank);
}

bool LMemory::isBraveArenaDataEmpty() const {
    return braveArenaSelfCards().empty() || braveArenaOpponents().empty();
}

unsigned LMemory::getBraveArenaRemainResetCount() const {
    const unsigned allowed = LConfig::sharedInstance()->braveArenaResetCount();
    // Capping the used count keeps the unsigned subtraction from wrapping: 3 allowed and 5 used
    // give 3 - 3 = 0. Without daily info nothing counts as used.
    return allowed - std::min(allowed, dailyInfo() ? dailyInfo()->braveArenaResetCount() : 0);
}

bool LMemory::hasBraveArenaNotify() const {
    return lutils::checkOpenStageBraveArena(false) && getBraveArenaRemainResetCount() > 0;
}

LUserBraveArenaSelfCard* LMemory::getBraveArenaSelfCard(unsigned recordId) const {
    return braveArenaSelfCards().find([recordId](auto* card) { return card->card_record_id() == recordId; });
}

void LMemory::updateBraveArenaCardsAfterBattle(JsonView cards) {
    for (auto json : cards) {
        // An entry for a card that is not held is skipped, not added.
        if (auto* card = getBraveArenaSelfCard(json["card_record_id"].asUInt())) card->parseJson(json);
    }
}

LUserBraveArenaOpponent* LMemory::getBraveArenaOpponent(unsigned ownerId, unsigned stage) const {
    return braveArenaOpponents().find(
        [=](auto* entry) { return entry->user_id() == ownerId && entry->stage() == stage; });
}

Array<LUserBraveArenaOpponent> LMemory::getBraveArenaOpponentsByPage(unsigned page) const {
    if (braveArenaOpponents().empty()) return nullptr;
    // Pages count from 1, and a page out of range moves to the nearest: page 2 starts at index 5,
    // page 0 at index 0 and page 7 at index 10.
    const unsigned first = (std::clamp(page, 1u, BRAVE_ARENA_PAGES) - 1) * OPPONENTS_PER_PAGE;
    auto opponents = Array<LUserBraveArenaOpponent>::create();
    for (unsigned index = first; index < first + OPPONENTS_PER_PAGE; ++index)
        opponents.add(braveArenaOpponents().at(index));
    return opponents;
}

Array<LUserBraveArenaOpponentCard> LMemory::getBraveArenaOpponentStageCards(unsigned ownerId, unsigned stage) {
    // The dash keeps pairs apart: owner 1 at stage 23 gives "1-23", owner 12 at stage 3 gives
    // "12-3". Binding by reference stores the new array in the map, so that cards added later are
    // found again.
    auto& cards = braveArenaOpponentsCards()[std::to_string(ownerId) + "-" + std::to_string(stage)];
    if (!cards) cards = Array<LUserBraveArenaOpponentCard>::create();
    return cards;
}

LUserBraveArenaOpponentCard* LMemory::getBraveArenaOpponentCard(unsigned ownerId, unsigned stage, unsigned recordId) {
    return getBraveArenaOpponentStageCards(ownerId, stage).find([=](auto* card) {
        return card->isSame(ownerId, stage, recordId);
    });
}

void LMemory::parseBraveArenaOpponentsCards(JsonView cards) {
    for (auto json : cards) {
        const unsigned ownerId = json["user_id"].asUInt();
        const unsigned stage = json["stage"].asUInt();
        // A card already held is updated in place, so parsing the same entry twice does not add it
        // twice.
        if (auto* card = getBraveArenaOpponentCard(ownerId, stage, json["card_record_id"].asUInt())) {
            card->parseJson(json);
        } else {
            getBraveArenaOpponentStageCards(ownerId, stage).add(LUserBraveArenaOpponentCard::createWithJson(json));
        }
    }
}

void LMemory::clearBraveArenaOpponentsCards() {
    braveArenaOpponentsCards().clear();
}

unsigned LMemory::getBraveArenaMapPage() const {
    unsigned reached = 1;
    // Rows come in ascending order, so the last match is the furthest stage: with stages 1 and 2
    // dead and stage 3 ready, reached ends at 3. Without a match it stays 1.
    for (auto* row : LBraveArenaSpec::getSpecsAsc()) {
        const auto* entry = hostProfile() ? getBraveArenaOpponent(hostProfile()->userId(), row->id()) : nullptr;
        if (entry && (entry->isReady() || entry->isDead())) reached = row->id();
    }
    return lutils::brave_arena_get_page_by_stage(reached);
}
