#pragma once

class LUserBraveArenaOpponent;

namespace lutils {

/// The page of the brave-arena map, from 1; each shows five stages.
inline unsigned brave_arena_get_page_by_stage(unsigned stage) {
    return stage == 0 ? 1 : (stage - 1) / 5 + 1;
}

/// Leaves for the battle against this opponent.
void brave_arena_fight(LUserBraveArenaOpponent* opponent);

}  // namespace lutils
