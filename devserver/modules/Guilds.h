#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "devserver/core/Json.h"
#include "devserver/game/Player.h"

/// The guilds' shared rules, for the guild's actions, its buildings and the tests.
namespace server::guilds {

enum Role { ROLE_MEMBER = 0, ROLE_ELITE = 1, ROLE_LEADER = 10, ROLE_CONSULTANT = 11 };

/// The great hall's seats at the guild's level, and those that badges added.
int memberLimit(const Value& guild);
/// Null when the player is in none.
Value* guildOf(const Player& player);
/// Refuses as "no longer in the guild".
Value& requireGuild(const Player& player);
int roleOf(const Player& player);
void requireRole(const Player& player, std::initializer_list<int> roles);
/// Gives the shrine and the academy their first level once the great hall's level opens them.
void openBuildings(Value& guild);
/// The guild as the client reads it, without its rank.
Value describe(const Value& guild);
/// Guild ids, best first: level, then wealth, then the older.
std::vector<int> ranking();

/// The rules behind the actions, which the control calls use too.
Value& found(Player& founder, const std::string& name, int level);
void apply(Player& player, int guildId);
void answer(Player& officer, int recordId, bool approve);
void write(Player& writer, const std::string& text);

}  // namespace server::guilds
