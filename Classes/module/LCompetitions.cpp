/*
 * Reads the competitions in two depths: a full parse takes the descriptions and starts the four
 * top lists empty, while parseInfoJson touches the descriptions alone.
 */
#include "Classes/module/LCompetitions.h"

#include "Classes/module/LCompetitionInfo.h"
#include "Classes/module/LCompetitionRankList.h"

void LCompetitions::parseJson(JsonView json) {
    parseInfoJson(json);
    for (auto* list : {&campaignRanklist(), &badgeRanklist(), &levelupRanklist(), &depositRanklist()}) {
        *list = Array<LCompetitionRankList>::create();
    }
}

void LCompetitions::parseInfoJson(JsonView json) {
    const auto refresh = [json](Kind kind, Property<Ref<LCompetitionInfo>>& info) {
        // The keys are the enum's numbers as text, so BADGE is read from "2".
        if (auto description = json[std::to_string(kind)]) info(LCompetitionInfo::createWithJson(description));
    };
    refresh(CAMPAIGN, campaignCmptInfo);
    refresh(BADGE, badgeCmptInfo);
    refresh(LEVEL_UP, levelupCmptInfo);
    refresh(DEPOSIT, depositCmptInfo);
}

LCompetitionRankList* LCompetitions::parseJsonRankList(JsonView json) {
    return LCompetitionRankList::createWithJson(json);
}
