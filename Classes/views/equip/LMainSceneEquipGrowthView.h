#pragma once

#include "Classes/utils/Tabs.h"
#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

class LControlButton;
class LEquipEnhanceView;
class LEquipEvolveView;
class LEquipSelectBarView;
class LGemMountingView;
class LSceneContext;
class LTabButton;
class LUserEquipCard;
class MScrollView;

/// The growth of one piece of equipment: level-up, evolution and gems under their buttons, beside the bar that picks
/// a hero and one of his pieces. It saves its state in the client state across a battle or a visit to the shop.
class LMainSceneEquipGrowthView : public FromLayout<LMainSceneEquipGrowthView, "MainSceneEquipGrowthView.ccbi">,
                                  public LMainSceneTab {
public:
    /// A MainSceneEquipGrowth_t. Shows with the next `reloadData`.
    Property<unsigned> curMod;
    /// 1 when the opener chose the page.
    Property<unsigned> type;

    /// Selects the hero who wears the piece, and the piece's slot. Null does nothing.
    void setSelectBar(LUserEquipCard* equipment);
    void setModEvolve();
    void showGemAction();

    void reloadData() override;
    void onTabShown() override;
    LSceneContext* saveSceneContext() const;
    void loadSceneContext(const LSceneContext* context);

    void onEnterTransitionFinished() override;
    void onExitTransitionStart() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onSelectionChanged();
    void storeEvolution();
    bool restoreSavedContext();
    void onEvolveTapped();
    void onBackTapped();
    void select(const LTabButton* button);

    Ref<MScrollView> scrollView;
    Ref<engine::Layer> layerTab;
    Ref<LEquipEnhanceView> viewEnhance;
    Ref<LEquipEvolveView> viewEvolve;
    Ref<LGemMountingView> viewGemMounting;
    Ref<LEquipSelectBarView> viewSelectBar;
    Ref<LTabButton> btnEnhance, btnEvolve, btnGem;
    Ref<LControlButton> btnClose;
    Ref<engine::Node> placeEnhanceHoder, placeEvolveHoder, placeGemHoder;
    bool contextRetained = false;
};
