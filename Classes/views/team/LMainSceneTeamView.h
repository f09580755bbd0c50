#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

class LBandDetailView;
class LControlButton;
class LEquipView;
class LTabButton;
class MScrollView;

/// The team tab: the formation page and the equipment page, one at a time. It opens on the formation.
class LMainSceneTeamView : public FromLayout<LMainSceneTeamView, "MainSceneTeamView.ccbi">, public LMainSceneTab {
public:
    Property<Ref<LBandDetailView>> viewBand;
    Property<Ref<LEquipView>> viewEquip;

    void onBandTapped();
    /// Also for screens that open the tab for its equipment page.
    void onEquipTapped();

    void reloadData() override;
    void onTabShown() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    enum Mode : unsigned { MODE_BAND = 1, MODE_EQUIP = 2 };

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void mountTabStrip();
    void showEquipAction();

    Ref<MScrollView> scrollView;
    Ref<engine::Layer> layerTab;
    Ref<LTabButton> btnBand, btnEquip;
    Ref<LControlButton> btnClose;

    Mode curMod = MODE_BAND;
    Point btnEquipPos;
};
