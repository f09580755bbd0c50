/*
 * Groups the values of a ranking entry as independent properties, set together by parseJson, with
 * names as text and figures as unsigned.
 */
#pragma once

#include "Classes/module/LData.h"

#include <string>

/// One line of the legend ranking.
class LLegendRanksList : public LData<LLegendRanksList> {
public:
    void parseJson(JsonView json);

    Property<std::string> name;
    Property<std::string> guild;
    Property<unsigned> level;
    Property<unsigned> cardid;
    Property<unsigned> profession;
    Property<unsigned> battleeffectiveness;
    Property<unsigned> badgecount;
};
