/*
 * Keeps the challenger's election and challenge times, badges and cheers as plain properties that
 * parseJson sets together; nothing is derived from them here.
 */
#pragma once

#include "Classes/module/LData.h"

/// The week's challenger of the legend.
class LLegendRank : public LData<LLegendRank> {
public:
    void parseJson(JsonView json);

    Property<unsigned> userId;
    Property<unsigned> electEndTime;
    Property<unsigned> badge;
    Property<unsigned> cheeredTime;
    Property<unsigned> challengeTime;
    Property<unsigned> challengeBadge;
    Property<unsigned> cheers;
    Property<bool> isChallengeOver;
};
