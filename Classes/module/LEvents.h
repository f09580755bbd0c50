#pragma once

#include "Classes/module/LData.h"

#include <string>
#include <vector>

/// One of the server's announcements of a running event.
class LEvents : public LData<LEvents> {
public:
    void parseJson(JsonView json);

    Property<unsigned> recordId;
    Property<unsigned> rank;
    Property<std::string> title;
    Property<std::string> content;
    Property<unsigned> startTime;
    Property<unsigned> endTime;
    Property<std::vector<unsigned>> forward_page;  ///< Where its button leads; empty for nowhere.
};
