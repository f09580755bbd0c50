/*
 * Keeps the winner's name, level, card and strength as plain properties that parseJson sets
 * together, with no logic of its own.
 */
#pragma once

#include "Classes/module/LData.h"

#include <string>

/// Last week's winner of the legend ranking.
class LLegendRanksLastInfo : public LData<LLegendRanksLastInfo> {
public:
    void parseJson(JsonView json);

    Property<std::string> name;
    Property<unsigned> level;
    Property<unsigned> cardid;
    Property<unsigned> profession;
    Property<unsigned> battleeffectiveness;
    Property<unsigned> encouragercount;
};
