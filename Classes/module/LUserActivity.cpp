/*
 * Fills an activity from a JSON reply and tells, by the server's clock, whether it is running.
 */
#include "Classes/module/LUserActivity.h"

#include "Classes/memory/LMemory.h"

void LUserActivity::parseJson(JsonView json) {
    type(json["type"].asUInt());
    startTime(json["start_timestamp"].asUInt());
    endTime(json["end_timestamp"].asUInt());
    context(json["context"].raw());
    parseReceived(json["received"]);
    canReceive(json["canReceive"].asBool());
}

void LUserActivity::parseReceived(JsonView list) {
    if (list) received(list.asUInts());
}

bool LUserActivity::isOngoing() const {
    const long now = LMemory::SharedInstance()->serverTime();
    // The window is half open: at `endTime` itself the activity is already over.
    return startTime() <= now && now < endTime();
}
