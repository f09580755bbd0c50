#include "Classes/module/LLegendRanksLastInfo.h"

void LLegendRanksLastInfo::parseJson(JsonView json) {
    // The protocol has not named these members yet, and no screen shows them.
    name(json[""].asString());
    cardid(json[""].asUInt());
    profession(json[""].asUInt());
    level(json[""].asUInt());
    battleeffectiveness(json[""].asUInt());
    encouragercount(json[""].asUInt());
}
