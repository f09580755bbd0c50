#pragma once

#include "Classes/module/LData.h"

#include <string>

/// The state of the legend ranking and its leader.
class LLegendRanksStatus : public LData<LLegendRanksStatus> {
public:
    void parseJson(JsonView json);

    Property<unsigned> userid;
    Property<unsigned> state;
    Property<std::string> name;
    Property<unsigned> level;
    Property<unsigned> battleeffectiveness;
    Property<unsigned> badgecount;
    Property<unsigned> encouragercount;
};
