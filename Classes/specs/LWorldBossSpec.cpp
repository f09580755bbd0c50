/*
 * Finds a boss by its id; null when none matches.
 */
#include "Classes/specs/LWorldBossSpec.h"

LWorldBossSpec* LWorldBossSpec::getBossById(unsigned bossId) {
    return findBy(&LWorldBossSpec::boss_id, bossId);
}
