#pragma once

#include "Classes/module/LData.h"

#include <string>

class LReward;

/// One welfare reward and the goal that earns it.
class LWelfareActivity : public LData<LWelfareActivity> {
public:
    void parseJson(JsonView json);

    Property<unsigned> recordId;
    Property<unsigned> startTime;
    Property<unsigned> endTime;
    Property<std::string> desc;
    Property<Array<LReward>> rewards;  ///< Null when there are none.
};
