#pragma once

#include "Classes/views/home/EnergyGauge.h"
#include "engine/layout/Layout.h"

namespace engine {
class Button;
}

/// The top bar of the campaign entry: energy, and the switches between the kinds of campaign. Another layout holds it
/// as `<LInfoPanelCampaign name="infoPanel"/>`.
class LInfoPanelCampaign : public FromLayout<LInfoPanelCampaign, "InfoPanelCampaign.ccbi"> {
public:
    static constexpr const char* EVENT_SHOW_END = "event_campaign_inforpanel_show_end";

    void reloadData();
    /// Slides the three parts in or out; having come in, it posts EVENT_SHOW_END on the client state.
    void animate(bool show);

    /// The CampaignType on show; the owner sets it before the panel enters the scene.
    Property<unsigned> type;
    Property<Ref<engine::Button>> btnNormal;
    Property<Ref<engine::Button>> btnElite;
    Property<Ref<engine::Button>> btnActivity;
    Property<Ref<engine::Button>> btnActivityElite;

    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void offerElite(bool elite);
    void onBtnTapped();
    void onBtnEliteTapped();
    void onActivtyTapped();

    EnergyGauge energy;
    Ref<engine::Label> lblNormalElite;
    Ref<engine::Label> lblActivty;
    Ref<engine::Layer> viewLeft;
    Ref<engine::Layer> viewRight;
    Ref<engine::Layer> viewMid;
};
