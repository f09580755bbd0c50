#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

class LBraveArenaMapView;
class LTabTop;

/// The brave arena's home: the map of its fifteen stages, the resets left today, and the shop and the rules.
class LBraveArenaEntryView : public FromLayout<LBraveArenaEntryView, "BraveArenaEntryView.ccbi">, public LMainSceneTab {
public:
    /// The map's page to open, 1 to 3.
    Property<unsigned> page{1};

    void onTabShown() override {}
    void reloadData() override;
    void updateResetData();
    void doReset();
    void startTimeTick(float interval);
    void stopTimeTick();
    void time_tick(float elapsed);

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onBackTapped();
    void onHelpTapped();
    void onShopTapped();
    void onResetTapped();

    Ref<LTabTop> tabTop;
    Ref<engine::Layer> layerContent;
    Ref<LBraveArenaMapView> mapView;
    Ref<engine::Label> lblTitle, lblReset;
    Ref<engine::Button> btnBack, btnReset;
};
