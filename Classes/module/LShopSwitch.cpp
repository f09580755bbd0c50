/*
 * Reads a sale's window and prices from JSON and tells whether the sale runs at the current server
 * time. The times stay as wall-clock fields and are turned into stamps at each query.
 */
#include "Classes/module/LShopSwitch.h"

#include "Classes/memory/LMemory.h"

void LShopSwitch::parseJson(JsonView json) {
    if (json.empty()) return;
    id = json["id"].asUInt();
    parseTime(json["start_time"].asString(), &startTime);
    parseTime(json["end_time"].asString(), &endTime);
    type = json["type"].asInt();
    shopId = json["shop_id"].asInt();
    param1 = json["param_1"].asInt();
    param2 = json["param_2"].asInt();
}

void LShopSwitch::parseTime(const std::string& text, std::tm* out) {
    // The text stops at minutes, so "00" supplies the seconds that the format expects.
    if (!text.empty() && text != "0") strptime((text + "00").c_str(), "%Y%m%d%H%M%S", out);
}

bool LShopSwitch::isOnSale() const {
    auto* memory = LMemory::SharedInstance();
    // Taken by value, so the pointer handed on leads to a copy and the members stay untouched.
    const auto stampOf = [memory](std::tm wallClock) { return memory->getServerTimeStamp(&wallClock); };
    const long start = stampOf(startTime);
    const long end = stampOf(endTime);
    const long now = memory->serverTime();
    // The start belongs to the window and the end does not: from 100 to 200, 100 is on sale and
    // 200 is not.
    return start == end || (start <= now && now < end);
}
