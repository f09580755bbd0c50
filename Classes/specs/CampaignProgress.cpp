/*
 * Picks the player's progress for one of three campaign kinds, taking the current campaign and
 * stage from the profile and the last cleared campaign from the achievements.
 */
#include "Classes/specs/CampaignProgress.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/specs/LCampaignConfigSpec.h"

CampaignProgress CampaignProgress::ofPlayer(unsigned campaignType) {
    LUser* player = LMemory::SharedInstance()->hostProfile();
    LUserAchievements* cleared = LMemory::SharedInstance()->achievements();
    // Both sources are needed; with all zeros isPlaying is false for each id.
    if (!player || !cleared) return {};
    switch (campaignType) {
        case CAMPAIGN_NORMAL: return {player->campaign(), player->stage(), cleared->campaign()};
        case CAMPAIGN_ELITE: return {player->campaignElite(), player->stageElite(), cleared->campaignElite()};
        case CAMPAIGN_HERO: return {player->campaignHero(), player->stageHero(), cleared->campaignHero()};
        default: return {};
    }
}
