/*
 * Finds guild shop levels and searches their shelves for an item.
 */
#include "Classes/specs/LGuildShopConfigSpec.h"

#include "Classes/specs/SpecHelpers.h"

LGuildShopConfigSpec* LGuildShopConfigSpec::getSpec(unsigned level) {
    return findBy(&LGuildShopConfigSpec::level, level);
}

int LGuildShopConfigSpec::getShopItemLevel(unsigned itemId) {
    // Climbs from level 1 and stops at the first missing level, so rows above a gap are not
    // searched.
    for (int level = 1; const auto* shop = getSpec(level); ++level) {
        if (specs::contains(specs::splitNumbers(shop->shelf()), itemId)) return level;
    }
    return -1;
}
