#pragma once

#include <array>

#include "Classes/views/common/View.h"

class LCampaignConfigSpec;
class LStageButton;

/// One page with a campaign's map and its first nine stages as buttons.
class LCampaignStage : public FromLayout<LCampaignStage, "CampaignStage.ccbi"> {
public:
    LCampaignStage();

    /// It is drawn when the page enters the screen.
    Property<Ref<LCampaignConfigSpec>> campaignConf;

    void reloadData();

    void onEnter() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showEliteFrame(bool isElite);
    void onStageShown();

    Ref<engine::Sprite> stageMap;
    Ref<engine::Node> spriteEliteFrame;
    std::array<Ref<LStageButton>, 9> stageViews;
};
