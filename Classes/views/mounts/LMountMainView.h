#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

class LControlButton;
class LFairyLandView;
class LMountBreakDownView;
class LMountTrainView;
class LTabButton;
class LTabTop;

/// The stable: the training, break-down and fairyland pages under their tab buttons. A mount that another screen
/// hands in waits as the user object until the training page next shows.
class LMountMainView : public FromLayout<LMountMainView, "MountMainView.ccbi">, public LMainSceneTab {
public:
    enum Page : unsigned { PAGE_BREAK_DOWN = 0, PAGE_TRAIN = 1, PAGE_FAIRYLAND = 2 };

    Property<unsigned> tab{PAGE_TRAIN};

    void switchTab(unsigned page);
    void showOrHideBar();
    void reloadData() override;
    void onTabShown() override;
    void onEnterTransitionFinished() override;

    Property<Ref<LTabButton>> btnDecompose;
    Property<Ref<LTabButton>> btnMount;
    Property<Ref<LTabButton>> btnMysterious;
    Property<Ref<LMountTrainView>> viewTrain;
    Property<Ref<LFairyLandView>> viewFairyLand;
    Property<Ref<LMountBreakDownView>> viewBreakDown;
    Property<Ref<LTabTop>> tabTop;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<LControlButton> btnClose, btnHelp;
};
