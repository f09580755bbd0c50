/*
 * Hands the opponent to the shared memory before creating the arena scene; if none is created, the
 * current scene stays.
 */
#include "Classes/utils/BraveArena.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/utils/ScreenHooks.h"
#include "engine/scene/Director.h"

void lutils::brave_arena_fight(LUserBraveArenaOpponent* opponent) {
    LMemory::SharedInstance()->braveArenaFight(opponent);
    if (auto* scene = screens::createBraveArenaScene()) engine::director().replaceScene(scene);
}
