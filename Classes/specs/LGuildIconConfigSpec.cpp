/*
 * Finds guild badges by id or by guild level, with an empty image name when the id is unknown.
 */
#include "Classes/specs/LGuildIconConfigSpec.h"

std::string LGuildIconConfigSpec::getSpecImageWithId(unsigned id) {
    const auto* badge = findBy(&LGuildIconConfigSpec::id, id);
    return badge ? badge->image() : std::string();
}

LGuildIconConfigSpec* LGuildIconConfigSpec::getSpec(unsigned guildLevel) {
    return findBy(&LGuildIconConfigSpec::guild_level, guildLevel);
}
