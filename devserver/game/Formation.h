#pragma once

#include <vector>

#include "devserver/game/Player.h"

// A formation is kept as the client reads it: "slot1" to "slot6", "captain", "spirit_captain" and "friend_pos".

namespace server {

inline constexpr int SLOT_COUNT = 6;

/// Six card record ids, 0 for an empty slot. Slot 0 is battle position 1.
std::vector<int> slotsOf(const Value& formation);
void setSlots(Value& formation, std::vector<int> slots);
bool isInFormation(const Value& formation, int recordId);

/// Puts the "band" that a client sent into a formation, whose captain changes only if he has left. Refuses an empty
/// band, cards that are not the player's, a card that stands twice, and more supply than the player's level allows.
void arrange(Player& player, Value& formation, const std::vector<int>& band);

}  // namespace server
