/*
 * Turns the duel's JSON into client state: each side's card ids, the pairwise results folded into
 * one result per position on both sides, and the counters that tell where the duel stands.
 */
#include "Classes/module/LUserCardsDuel.h"

#include "mlib/c++/mlib_utils.h"

void LUserCardsDuel::parseJson(JsonView json) {
    parseCards(json["attackers"], true);
    parseCards(json["defenders"], false);
    parseRoundResults(json["round_results"]);
    atkLegion(json["atk_legion"].asUInt());
    defLegion(json["def_legion"].asUInt());
    curRound(json["cur_round"].asUInt());
    status(json["status"].asUInt());
}

void LUserCardsDuel::parseCards(JsonView json, bool isAttacker) {
    if (json) (isAttacker ? attackers() : defenders()) = json.asUInts();
}

void LUserCardsDuel::parseRoundResults(JsonView json) {
    // Starts both sides over, so a position that no pairing names doesn't keep a result from an
    // earlier parse.
    atkResults().fill(NotFought);
    defResults().fill(NotFought);
    // Each member is named "attacker-defender", by positions from 1, and holds the attacker's result.
    for (const auto& [pairing, result] : json.members()) {
        auto positions = mlib::split_string(pairing, "-");
        positions.resize(2);
        // "2-3" with result 1 sets atkResults[1] to Won and defResults[2] to Lost. Position 0
        // wraps to the largest unsigned and fails the range check below.
        const unsigned attacker = mlib::value_from_string<unsigned>(positions[0]) - 1;
        const unsigned defender = mlib::value_from_string<unsigned>(positions[1]) - 1;
        if (attacker >= atkResults().size() || defender >= defResults().size()) continue;
        atkResults()[attacker] = result.asUInt();
        defResults()[defender] = result.asUInt() == Won ? Lost : Won;
    }
}
