#pragma once

#include <vector>

#include "devserver/game/Player.h"

namespace server {

/// Creates the residents, unless the world has them already.
void populateOnce();
/// Weakest first.
std::vector<Player> residents();

/// A new hero of that family, grown to that level as far as its line allows, with equipment and skills to match.
Value& addGrownHero(Player& player, int family, int level);
/// Makes these cards the main team, with the first one as captain, and puts the sturdiest in front.
void formTeam(Player& player, const std::vector<int>& recordIds);
void appointSpirit(Player& player, Value& spirit);
void saddle(Value& card, Value& mount);

}  // namespace server
