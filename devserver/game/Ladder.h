#pragma once

#include <string>
#include <vector>

#include "devserver/game/Player.h"

namespace server {

/// A ladder of places, each player's kept in state(key): 1 is the top and 0 no place yet. A newcomer takes the place
/// at the foot, numbered by the sequence of the same name.
class Ladder {
public:
    Ladder(std::string key, std::string refusal) : key_(std::move(key)), refusal_(std::move(refusal)) {}

    int rankOf(const Player& player) const { return player.state(key_).asInt(); }
    /// Refuses the request, with the refusal's words, when nobody holds the place.
    Player holderOf(int rank) const;
    void enrol(const Player& player) const;
    /// The ranked players, best first.
    std::vector<Player> ranked() const;
    void swapPlaces(const Player& one, const Player& other) const;

private:
    std::string key_;
    std::string refusal_;
};

}  // namespace server
