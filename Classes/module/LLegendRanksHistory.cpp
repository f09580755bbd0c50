#include "Classes/module/LLegendRanksHistory.h"

void LLegendRanksHistory::parseJson(JsonView json) {
    // The protocol has not named these members yet, and no screen shows them.
    name(json[""].asString());
    apotheosistime(json[""].asString());
    cardid(json[""].asUInt());
}
