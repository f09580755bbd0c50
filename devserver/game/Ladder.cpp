/*
 * Keeps a ladder without a table of its own: each place is a number in the player's state, and the
 * holder of a rank or the whole order is found by going through all players.
 */
#include "devserver/game/Ladder.h"

#include <algorithm>
#include <utility>

#include "devserver/core/Refusal.h"
#include "devserver/core/Store.h"

namespace server {

Player Ladder::holderOf(int rank) const {
    for (const Player& player : Player::all())
        if (rankOf(player) == rank) return player;
    refuse(Code::BadRequest, refusal_);
}

// The next number is drawn only for a player without a place, so enrolling twice keeps the place
// and leaves no gap in the ranks.
void Ladder::enrol(const Player& player) const {
    if (rankOf(player) == 0) player.state(key_) = store::nextId(key_);
}

std::vector<Player> Ladder::ranked() const {
    std::vector<Player> ranked;
    for (const Player& player : Player::all())
        if (rankOf(player) != 0) ranked.push_back(player);
    std::sort(ranked.begin(), ranked.end(), [this](const Player& a, const Player& b) { return rankOf(a) < rankOf(b); });
    return ranked;
}

void Ladder::swapPlaces(const Player& one, const Player& other) const {
    // Exchanging the two numbers keeps every rank held by one player.
    std::swap(one.state(key_), other.state(key_));
}

}  // namespace server
