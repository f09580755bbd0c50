/*
 * Supplies the campaign list with its rows and with the test for opening one; whether the guide's
 * second stage is done decides which of the client state's two lists is used.
 */
#include "Classes/views/stages/LCampaignView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/views/home/Guide.h"

const LayoutLoader<LCampaignView> LCampaignViewLoader;

Array<LCampaignConfigSpec> LCampaignView::campaigns() const {
    const LMemory* memory = LMemory::SharedInstance();
    return guide::isDone(NEWBIE_SECOND_STAGE) ? memory->getCampaigns() : memory->getCampaignsNewbie();
}

bool LCampaignView::canOpen(const LCampaignConfigSpec* campaign) const {
    return campaign->min_level() < LMemory::SharedInstance()->hostProfile()->level();
}
