/*
 * Reads one battle cry and builds its level label.
 */
#include "Classes/module/LBattlecry.h"

#include "mlib/c++/MLocalizationManager.h"

void LBattlecry::parseJson(JsonView json) {
    type(json["type"].asUInt());
    level(json["level"].asUInt());
    max_level(json["max_lv"].asUInt());
    value(json["value"].asUInt());
    max_value(json["max_val"].asUInt());
    refresh(false);
}

std::string LBattlecry::getLevelOfLocalized() const {
    // Both level and value must be capped for "(Max)"; otherwise level 5 gives "(Lv5)".
    return isMaxed() ? mlib::tr("(Max)") : "(" + mlib::trf("Lv%u", level()) + ")";
}
