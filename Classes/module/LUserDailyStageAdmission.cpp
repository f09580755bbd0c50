/*
 * Stores the admissions bought for one stage and derives from the purchase day the midnight that
 * decides whether the record has expired.
 */
#include "Classes/module/LUserDailyStageAdmission.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/CardRules.h"
#include "Classes/module/LUserDailyShop.h"

void LUserDailyStageAdmission::parseJson(JsonView json, bool /*notify*/) {
    campaign(json["campaign"].asUInt());
    stage(json["stage"].asUInt());
    type(json["type"].asUInt());
    buy_count(json["buy_count"].asUInt());
    last_update(json["update_time"].asUInt());

    // Zeroed first, because parseTime writes nothing for "0"; a day of the month of 0 then means
    // no day.
    std::tm day{};
    parseTime(std::to_string(last_update()), &day);
    const bool hasDay = day.tm_mday != 0;
    last_update_time_stamp(hasDay ? saturated<unsigned>(LMemory::SharedInstance()->getServerTimeStamp(&day)) : 0);
}

void LUserDailyStageAdmission::parseTime(const std::string& text, std::tm* out) {
    LUserDailyShop::parseTime(text, out);
}

bool LUserDailyStageAdmission::isExpired() const {
    // The comparison is strict: at exactly the next midnight the record still holds.
    return last_update_time_stamp() + LMemory::SECONDS_PER_DAY < LMemory::SharedInstance()->serverTime();
}
