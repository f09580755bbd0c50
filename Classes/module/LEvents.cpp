/*
 * Fills an event announcement from JSON; the target of its button arrives as text and is parsed
 * into the stored list.
 */
#include "Classes/module/LEvents.h"

#include "Classes/utils/ForwardPage.h"

void LEvents::parseJson(JsonView json) {
    recordId(json["record_id"].asUInt());
    rank(json["rank"].asUInt());
    title(json["title"].asString());
    content(json["content"].asString());
    startTime(json["start_time"].asUInt());
    endTime(json["end_time"].asUInt());
    lutils::parse_forward_page(forward_page(), json["forward_page"].asString());
}
