/*
 * Copies one news item's texts, times and repeat flag from JSON into its properties.
 */
#include "Classes/module/LNews.h"

void LNews::parseJson(JsonView json) {
    newsId(json["news_id"].asUInt());
    repeat(json["repeat"].asBool());
    startTime(json["start_time"].asUInt());
    endTime(json["end_time"].asUInt());
    title(json["title"].asString());
    content(json["content"].asString());
}
