#pragma once

#include <vector>

#include "devserver/game/Player.h"

namespace server {

/// The members of a card that hold the record ids of its equipment, and of its skills.
inline constexpr const char* EQUIP_SLOTS[] = {"weapon", "armor", "necklace"};
inline constexpr const char* SKILL_SLOTS[] = {"normal_skill", "active_skill", "special_skill"};

enum GemSlotStatus { GEM_SLOT_LOCKED, GEM_SLOT_CLOSED, GEM_SLOT_OPEN, GEM_SLOT_MOUNTED };

// Each of these answers the new record and notes it in the player's collection.

/// The card comes with its three pieces of equipment and its skills.
Value& addCard(Player& player, int cardId, int level = 1);
Value& addEquip(Player& player, int cardId, int level = 1);
/// Its battle cries are rolled.
Value& addSpirit(Player& player, int spiritId, int level = 1);
/// Its talent is rolled.
Value& addMount(Player& player, int mountId);

/// Turns a card into another of its line, and teaches it the skills that the new row brings.
void changeCard(Player& player, Value& card, int cardId);
/// Turns equipment into another of its line, and unlocks the gem slots that the new star brings.
void changeEquip(Player& player, Value& equip, int cardId);
/// Raises the level as far as the experience reaches.
void gainCardExp(Value& card, int amount);

/// Whether a card may not be given away: it is locked, on a mission, or stands in the main team or in the ladder's
/// defence team.
bool isCardInUse(Player& player, const Value& card);
/// Removes a card with its equipment and skills, as a sale does; its gems go back to the bag and its mount is freed.
/// Refuses a card in use.
void removeCard(Player& player, int recordId);
/// Removes a card that is used up (broken down, fed to another or spent) with its skills, as the game expects: its
/// equipment stays the player's, worn by nobody, with its gems back in the bag, and its mount is freed. Refuses a card
/// in use.
void useUpCard(Player& player, int recordId);
/// Takes the equipment off its wearer; its gems go back to the bag.
void removeEquip(Player& player, int recordId);

Value wornBy(const Player& player, const Value& card);
Value skillsOf(const Player& player, const Value& card);

/// The prop that is this gem.
int gemPropId(int family, int level);
/// A battle cry of that type and level, with a value rolled within the level's range.
Value rollBattlecry(int type, int level);

// The collection book.
void collectCard(Player& player, int cardId);
void collectProp(Player& player, int propId);

}  // namespace server
