#include "Classes/views/home/tabs/TabRow.h"

namespace {

const TabRow rows[] = {
    // Requires an LStageConfigSpec. The user object is the row of that stage's campaign, `campId` its id and `ranks`
    // LMemory::getStageRanks(that id).
    {TAB_STAGE_RANKS, [] { comingSoon("LStageRanksView"); }},

    {TAB_CAMPAIGN, [] { comingSoon("LCampaignView"); }},

    // The required LCampaignConfigSpec is its `campaignConf`.
    {TAB_STAGES, [] { comingSoon("LStageView"); }},

    {TAB_CAMPAIGN_ELITE, [] { comingSoon("LCampaignEliteView"); }},

    {TAB_CAMPAIGN_ACTIVITY, [] { comingSoon("LCampaignActivityView"); }},
};

}  // namespace
