/*
 * Reads the shop's draw counters from the server's JSON; an empty one changes nothing.
 */
#include "Classes/module/LUserShop.h"

void LUserShop::parseJson(JsonView json) {
    if (json.empty()) return;
    timesLeft = json["times_left_to_acquire_fake_reward"].asInt();
    acquiredCount = json["acquired_count"].asUInt();
    triedTimes = json["tried_times"].asInt();
}
