/*
 * Decides which slot is selected and where chosen records stand in a team. Slots hold record ids
 * with 0 for empty, and both placing functions return a new list and drop what finds no room.
 */
#include "Classes/views/arena/ArenaTeamRules.h"

#include <algorithm>

#include "Classes/module/LUserFormation.h"

namespace arena {
namespace {

bool isSlot(int slot) {
    return slot >= 0 && slot < static_cast<int>(LUserFormation::SLOT_COUNT);
}

bool contains(const std::vector<unsigned>& list, unsigned recordId) {
    return std::find(list.begin(), list.end(), recordId) != list.end();
}

}  // namespace

// An empty slot is kept only on request; otherwise the selection falls to the captain, or to
// NO_SLOT.
int selectionFor(const LUserFormation& formation, int wanted, bool keepEmptySlot) {
    if (isSlot(wanted) && (keepEmptySlot || formation.recordIdAt(wanted) != 0)) return wanted;
    const int captain = formation.getSlotForRecordId(formation.captain());
    return isSlot(captain) ? captain : NO_SLOT;
}

std::vector<unsigned> placeChosen(const std::vector<unsigned>& slots, const std::vector<unsigned>& chosen) {
    // Records already in the team get their old slots first. With slots {7, 0} and chosen {9, 7},
    // 7 stays and 9 goes second.
    std::vector<unsigned> placed(slots.size(), 0);
    for (const unsigned recordId : chosen)
        if (const auto kept = std::find(slots.begin(), slots.end(), recordId); kept != slots.end())
            placed[kept - slots.begin()] = recordId;
    size_t cursor = 0;
    for (const unsigned recordId : chosen) {
        if (contains(slots, recordId)) continue;
        while (cursor < placed.size() && placed[cursor] != 0) ++cursor;
        if (cursor == placed.size()) break;
        placed[cursor] = recordId;
    }
    return placed;
}

std::vector<unsigned> replaceChosen(const std::vector<unsigned>& slots, const std::vector<unsigned>& chosen) {
    std::vector<unsigned> placed = slots;
    // Slots of unchosen records are emptied first to make room: {5, 0, 7} with {7, 9} becomes {9,
    // 0, 7}.
    for (unsigned& recordId : placed)
        if (recordId != 0 && !contains(chosen, recordId)) recordId = 0;
    for (const unsigned recordId : chosen) {
        if (contains(placed, recordId)) continue;
        const auto empty = std::find(placed.begin(), placed.end(), 0u);
        if (empty == placed.end()) break;
        *empty = recordId;
    }
    return placed;
}

}  // namespace arena
