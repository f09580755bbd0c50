/*
 * Copies one announcement's page address, size, title and display times from JSON into its
 * properties.
 */
#include "Classes/module/LNotices.h"

void LNotices::parseJson(JsonView json) {
    noticeID(json["notice_id"].asUInt());
    title(json["title"].asString());
    url(json["url"].asString());
    width(json["width"].asUInt());
    height(json["height"].asUInt());
    startTime(json["start_time"].asUInt());
    endTime(json["end_time"].asUInt());
}
