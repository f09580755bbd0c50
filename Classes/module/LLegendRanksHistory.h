#pragma once

#include "Classes/module/LData.h"

#include <string>

/// An earlier winner of the legend ranking.
class LLegendRanksHistory : public LData<LLegendRanksHistory> {
public:
    void parseJson(JsonView json);

    Property<std::string> name;
    Property<std::string> apotheosistime;
    Property<unsigned> cardid;
};
