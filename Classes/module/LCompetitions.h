#pragma once

#include "Classes/module/LData.h"

class LCompetitionInfo;
class LCompetitionRankList;

/// The four ranked competitions: for each its description, its top list and the player's own entry.
class LCompetitions : public LData<LCompetitions> {
public:
    enum Kind : unsigned { CAMPAIGN = 1, BADGE = 2, LEVEL_UP = 3, DEPOSIT = 4 };

    void parseJson(JsonView json);
    /// Refreshes the descriptions that are given; keeps the others and the rankings.
    void parseInfoJson(JsonView json);
    static LCompetitionRankList* parseJsonRankList(JsonView json);

    Property<Ref<LCompetitionInfo>> levelupCmptInfo;
    Property<Ref<LCompetitionInfo>> campaignCmptInfo;
    Property<Ref<LCompetitionInfo>> badgeCmptInfo;
    Property<Ref<LCompetitionInfo>> depositCmptInfo;

    // Null while the player is not ranked.
    Property<Ref<LCompetitionRankList>> levelupRankUser;
    Property<Ref<LCompetitionRankList>> campaignRankUser;
    Property<Ref<LCompetitionRankList>> badgeRankUser;
    Property<Ref<LCompetitionRankList>> depositRankUser;

    Property<Array<LCompetitionRankList>> levelupRanklist;
    Property<Array<LCompetitionRankList>> campaignRanklist;
    Property<Array<LCompetitionRankList>> badgeRanklist;
    Property<Array<LCompetitionRankList>> depositRanklist;
};
