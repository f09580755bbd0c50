#include "Classes/module/LUserDailyStageAdmission.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/CardRules.h"

void LUserDailyStageAdmission::parseJson(JsonView json, bool /*notify*/) {
    campaign(json["campaign"].asUInt());
    stage(json["stage"].asUInt());
    type(json["type"].asUInt());
    buy_count(json["buy_count"].asUInt());
    last_update(json["update_time"].asUInt());

    std::tm day{};
    parseTime(std::to_string(last_update()), &day);
    const bool hasDay = day.tm_mday != 0;
    last_update_time_stamp(hasDay ? saturated<unsigned>(LMemory::SharedInstance()->getServerTimeStamp(&day)) : 0);
}

void LUserDailyStageAdmission::parseTime(const std::string& text, std::tm* out) {
    if (text.empty() || text == "0") return;
    strptime((text + "000000").c_str(), "%Y%m%d%H%M%S", out);
}

bool LUserDailyStageAdmission::isExpired() const {
    constexpr long SECONDS_PER_DAY = 86400;
    return last_update_time_stamp() + SECONDS_PER_DAY < LMemory::SharedInstance()->serverTime();
}
