/*
 * Reads the teams and battle powers by campaign, replacing each map only when its key holds an
 * object.
 */
#include "Classes/module/LUserDreamland.h"

#include "Classes/module/LUserFormation.h"

void LUserDreamland::parseJson(JsonView json) {
    if (json["ability"].isObject()) ability(json["ability"].asIdMap());
    if (!json["formation"].isObject()) return;
    // A new dictionary drops the campaigns that this JSON does not list.
    formation(Dictionary<unsigned, LUserFormation>::create());
    for (const auto& member : json["formation"].members()) parseFormation(member.id(), member.value);
}

void LUserDreamland::parseFormation(unsigned campaign, JsonView json) {
    formation().set(campaign, LUserFormation::createWithJson(json, true));
}
