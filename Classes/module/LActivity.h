#pragma once

#include "Classes/module/LData.h"

/// The window in which a time-limited or dreamland campaign is open.
class LActivity : public LData<LActivity> {
public:
    void parseJson(JsonView json);

    Property<unsigned> campaignId;
    Property<unsigned> startTime;
    Property<unsigned> endTime;
    Property<bool> isOpenForever;
};
