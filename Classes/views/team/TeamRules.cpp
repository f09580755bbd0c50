/*
 * Decides who stands where in a team and what follows from it: the line-up, its supply, the
 * captain's skill and the selected slot. A formation is read as a row of record ids in which 0
 * means a free slot, and ids become cards through LMemory. Only applySelection changes a
 * formation, and clearGrowthChoices changes LMemory alone.
 */
#include "Classes/views/team/TeamRules.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/specs/LMainSpec.h"

namespace team {
namespace {

/// The first three slots are the front row, which takes the first blows.
constexpr unsigned FRONT_ROW_SLOTS = 3;
constexpr unsigned PROFESSION_HEALER = 4;

bool isHealer(unsigned recordId) {
    const LUserCard* card = LMemory::SharedInstance()->getUserCard(recordId);
    return card && card->isMainCard() && card->profession() == PROFESSION_HEALER;
}

/// The first free slot but the friend's; a healer seated behind takes the back row while it has room.
void seat(LUserFormation& formation, unsigned recordId, Seating seating) {
    auto& slots = formation.slots();
    // Writes the id into the first free slot at or after `first`, and tells whether there was one.
    const auto seatFrom = [&](unsigned first) {
        for (unsigned slot = first; slot < slots.size(); ++slot) {
            if (slots[slot] != 0 || slot == formation.slotFriend()) continue;
            slots[slot] = recordId;
            return true;
        }
        return false;
    };
    // A healer who finds slots 3 and up taken falls through to the search from slot 0. If that
    // fails too, the card is left out without notice.
    if (seating == Seating::HEALERS_BEHIND && isHealer(recordId) && seatFrom(FRONT_ROW_SLOTS)) return;
    seatFrom(0);
}

}  // namespace

// Free slots and ids without a card are skipped, so an index in the result is not a slot number.
Array<LUserCard> membersOf(const LUserFormation& formation) {
    auto members = Array<LUserCard>::create();
    for (unsigned recordId : formation.slots())
        if (auto* card = recordId != 0 ? LMemory::SharedInstance()->getUserCard(recordId) : nullptr) members.add(card);
    return members;
}

LineUp lineUpOf(const LUserFormation& formation) {
    LineUp lineUp;
    for (auto* card : membersOf(formation)) {
        if (card->recordId() == formation.captain())
            lineUp.captain = card;
        else
            lineUp.others.add(card);
    }
    return lineUp;
}

unsigned supplyOf(Array<LUserCard> cards) {
    unsigned sum = 0;
    for (auto* card : cards)
        if (const LMainSpec* row = card->mainSpec()) sum += row->supply();
    return sum;
}

// The formation can still name a captain who has left the slots, hence the check before asking for
// the skill.
LInfluenceSpec* captainSkillOf(const LUserFormation& formation) {
    return formation.contains(formation.captain()) ? formation.getInfluence() : nullptr;
}

int slotToSelect(const LUserFormation& formation, int wanted) {
    const auto& slots = formation.slots();
    if (wanted >= 0 && wanted < std::ssize(slots)) return wanted;
    if (formation.contains(formation.captain())) return formation.getSlotForRecordId(formation.captain());
    const auto occupied = std::find_if(slots.begin(), slots.end(), [](unsigned recordId) { return recordId != 0; });
    return occupied == slots.end() ? 0 : static_cast<int>(occupied - slots.begin());
}

// With from 1 and to 4, a selection of 1 becomes 4, 4 becomes 1 and 2 stays. If 4 is the friend's
// slot, a selection of 4 stays there.
int selectionAfterSwap(int selected, int from, int to, int friendSlot) {
    if (selected == from) return to;
    return selected == to && to != friendSlot ? from : selected;
}

// Leavers are cleared first so that newcomers can use their slots: with 11 and 12 in slots 0 and
// 1, choosing 12 and 13 empties slot 0, keeps 12 in slot 1 and seats 13 in slot 0.
void applySelection(LUserFormation& formation, const std::vector<unsigned>& recordIds, Seating seating) {
    for (unsigned& recordId : formation.slots())
        if (std::find(recordIds.begin(), recordIds.end(), recordId) == recordIds.end()) recordId = 0;
    for (unsigned recordId : recordIds)
        if (!formation.contains(recordId)) seat(formation, recordId, seating);
}

void clearGrowthChoices() {
    LMemory* memory = LMemory::SharedInstance();
    memory->enhanceTargetCard(nullptr);
    memory->enhanceMaterialCards(Array<LUserCard>::create());
    memory->evolveSrcCard(nullptr);
    memory->evolveDstCard(nullptr);
}

}  // namespace team
