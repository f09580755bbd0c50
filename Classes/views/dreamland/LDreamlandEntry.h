#pragma once

#include "Classes/views/common/View.h"

class LDreamlandCampaignView;
class LShopView;
class LTabButton;
class LTabTopForFunction;

/// Tab 100: the map of the dreamland campaigns and the moon-coin shop, one at a time, under the moon balance.
class LDreamlandEntry : public FromLayout<LDreamlandEntry, "DreamlandEntry.ccbi"> {
public:
    Property<Ref<LTabTopForFunction>> tabTop;
    Property<Ref<LTabButton>> btnCampaign;
    Property<Ref<LTabButton>> btnShop;
    Property<Ref<engine::Node>> nodePos;
    Property<Ref<engine::Label>> lblMoonNum;
    Property<Ref<LDreamlandCampaignView>> dreamlandCampaignView;
    Property<Ref<LShopView>> dreamlandShopView;

    void reloadData();
    void refreshMoon();
    void switchTab(bool campaign);

    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void placeShopButton();

    Ref<engine::Button> btnHelp;
    Ref<engine::Button> btnDisableAll;
};
