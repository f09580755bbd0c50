/*
 * Reads one tournament entrant from JSON and unpacks the team text into fixed slots.
 */
#include "Classes/module/LPVPSignUp.h"

#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"

void LPVPSignUp::parseJson(JsonView json) {
    recordId(json["record_id"].asUInt());
    captainCard(json["captain_card"].asUInt());
    name(json["name"].asString());
    // An entrant sent without a name gets a localised text instead.
    if (name().empty()) name(mlib::tr("zu"));
    level(json["level"].asUInt());
    serverName(json["server_name"].asString());
    isLegend(json["is_legend"].asBool());
    battleAbility(json["battle_ability"].asUInt());
    parseBand(json["band"]);
    finalRound(json["final_round"].asUInt());
}

void LPVPSignUp::parseBand(JsonView json) {
    auto entries = mlib::split_string(json.asString(), ";");
    // Matching the slot count keeps the index below in range: surplus entries are dropped and
    // missing ones become empty text. "12,5;0,0" puts card 12 at level 5 in slot 0.
    entries.resize(band().size());
    for (std::size_t slot = 0; slot < entries.size(); ++slot) {
        auto fields = mlib::split_string(entries[slot], ",");
        fields.resize(2);
        band()[slot] = {mlib::value_from_string<unsigned>(fields[0]), mlib::value_from_string<unsigned>(fields[1])};
    }
}
