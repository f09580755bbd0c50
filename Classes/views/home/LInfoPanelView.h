#pragma once

#include "Classes/views/home/EnergyGauge.h"
#include "engine/layout/Layout.h"
#include "mlib/ccext/MControl.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

/// The bar at the top of the home screen: name, level, currencies and energy, refreshed every second. Holding a finger
/// on it shows an LInfoPanelTooltipView.
class LInfoPanelView : public FromLayout<LInfoPanelView, "InfoPanelView.ccbi", mlib::MControl> {
public:
    void reloadData();
    /// Slides the two halves in or out.
    void animate(bool show);
    void setNotifySprite(bool restartGlow);

    Property<Ref<engine::Button>> btnNickname;

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void addChristmasBackground();
    void reloadVipButton();
    void onNicknameTapped();

    EnergyGauge energy;
    Ref<engine::Label> lblName;
    Ref<engine::Label> lblLv;
    Ref<engine::Label> lblCash;
    Ref<engine::Label> lblCoin;
    Ref<engine::ProgressTimer> progExp;
    Ref<engine::Layer> viewLeft;
    Ref<engine::Layer> viewRight;
    Ref<engine::Button> btnVIP;
    Ref<engine::Button> btnDeposit;
    Ref<engine::Sprite> spriteVIPChristmasBG;
    Ref<engine::Sprite> spriteHasNotify;
    bool animating = false;
};
