#pragma once

#include "Classes/module/LData.h"

#include <string>

/// One announcement: a web page that the notice list shows.
class LNotices : public LData<LNotices> {
public:
    void parseJson(JsonView json);

    Property<unsigned> noticeID;
    Property<std::string> title;
    Property<std::string> url;
    Property<unsigned> width;
    Property<unsigned> height;
    Property<unsigned> startTime;
    Property<unsigned> endTime;
};
