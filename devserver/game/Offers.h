#pragma once

#include <string>
#include <vector>

#include "devserver/api/Action.h"
#include "devserver/game/Player.h"

namespace server {

/// The kinds of list that are offered.
namespace offers {
inline const std::string ARENA = "arena";
/// The senders of the player's mails, whom the arena lets the player fight back.
inline const std::string FIGHT_BACK = "arena_fight_back";
inline const std::string PEAK_ARENA = "peak_arena";
inline const std::string HELPERS = "helpers";
}  // namespace offers

/// What a list that the server drew showed the player: the opponents of a ladder, the captains that may be borrowed.
/// An action that picks from such a list takes only what it showed. The newest `listsKept` lists of a kind stay on
/// offer, for a screen that still shows an older one.
void offer(Player& player, const std::string& kind, const std::vector<int>& userIds, int listsKept = 1);
bool wasOffered(const Player& player, const std::string& kind, int userId);

/// A captain to borrow for a fight: none (0), a friend's, or one of those the player was offered to choose from.
void requireOfferedHelper(const Player& player, int userId);
/// A guard on the helper that an action names in that parameter, when it names one.
Handler helperOfferedIn(const std::string& parameter);

}  // namespace server
