/*
 * Reads the peak arena record with its teams, which the JSON numbers from 1 and the arrays from 0.
 */
#include "Classes/module/LUserPeakArena.h"

#include "Classes/module/LUserFormation.h"

void LUserPeakArena::parseJson(JsonView json) {
    ability(json["ability"].asUInt());
    reward(json["reward"].asUInt());
    for (unsigned index = 0; index < TEAM_COUNT; ++index) {
        const auto number = std::to_string(index + 1);
        // Both arrays share the index: formation_1 and ability_1 go to entry 0.
        formations[index] = json["formation_" + number].object<LUserFormation>(true);
        abilities[index] = json["ability_" + number].asUInt();
    }
}

LUserFormation* LUserPeakArena::formationAt(unsigned index) const {
    return index < TEAM_COUNT ? formations[index].get() : nullptr;
}
