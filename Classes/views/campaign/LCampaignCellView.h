/*
 * Declares the cell that shows one campaign and redraws itself when it is given another.
 */
#pragma once

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"

class LCampaignConfigSpec;

/// A campaign as a row of the normal, elite and activity lists.
class LCampaignCellView : public FromLayout<LCampaignCellView, "CampaignCellView.ccbi", engine::TableViewCell> {
public:
    LCampaignConfigSpec* campaign() const { return campaign_; }
    // Redraws at once, so no separate reloadData call is needed after it.
    void campaign(LCampaignConfigSpec* row);
    void reloadData();

    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void showActivityTime();

    // Empty until a row is given, and reloadData draws nothing while it is.
    Ref<LCampaignConfigSpec> campaign_;
    Ref<engine::Label> lblName, lblMinLv, lblNew, lblPassed, lblEndTime, lblStartTime;
    Ref<engine::Sprite> spriteEmblem, spriteBgElite, spriteBgLocked, spriteLock, spriteLockForAct;
};
