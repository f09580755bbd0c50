#pragma once

#include "Classes/views/campaign/CampaignLists.h"
#include "Classes/views/shared/LMainSceneTab.h"

/// The normal campaigns that the player has reached, the newest on top; early in the guide, the opening ones.
class LCampaignView : public FromLayout<LCampaignView, "CampaignView.ccbi", CampaignListView>, public LMainSceneTab {
    Array<LCampaignConfigSpec> campaigns() const override;
    bool canOpen(const LCampaignConfigSpec* campaign) const override;
};
