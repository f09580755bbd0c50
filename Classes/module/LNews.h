/*
 * Declares a plain data record whose properties `parseJson` overwrites together from one JSON
 * object.
 */
#pragma once

#include "Classes/module/LData.h"

#include <string>

/// One news item.
class LNews : public LData<LNews> {
public:
    void parseJson(JsonView json);

    Property<unsigned> newsId;
    Property<bool> repeat;
    Property<unsigned> startTime;
    Property<unsigned> endTime;
    Property<std::string> title;
    Property<std::string> content;
};
