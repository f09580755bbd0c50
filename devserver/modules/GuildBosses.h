#pragma once

#include "devserver/core/Json.h"
#include "devserver/game/Player.h"

/// The guild's shrine and its bosses, shared by the shrine's actions and the fights. The altars are kept in the guild's
/// document, "altars" by number, so that every member sees one state; each is kept as the client reads it.
namespace server::guildbosses {

enum Status { IDLE = 0, ACTIVATED = 1, SUMMONED = 2 };
/// An attack record's entries, and a bought attack's.
enum AttackEntry { LAST_ATTACK_TIME, COOL_DOWN_START, LAST_DAMAGE, TOTAL_DAMAGE };
enum PurchaseEntry { HAS_BOUGHT, TIMES_BOUGHT };
inline constexpr int MATERIAL_SLOTS = 5;

/// The altar of the player's guild, idle again once its day is over. Refuses an altar that the shrine does not open.
Value& altarOf(Value& guild, int altar);
/// All the altars that the shrine opens, as the client reads them.
Value describeAltars(Value& guild);
/// The highest level of each family that the guild has killed.
Value killedLevels(const Value& guild);
/// The player's notice of each activated altar.
Value notices(Value& guild, const Player& player);
Value noticeOf(Value& guild, const Player& player, int altar);

}  // namespace server::guildbosses
