#pragma once

#include <vector>

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

namespace mlib {
class MControl;
class MEvent;
class MGrid;
}  // namespace mlib
class MScrollView;
class LUserFormation;

/// The team that defends the player's place in the ladder. Cards change places by dragging, which is saved when the
/// screen closes; the captain and a reset to the main team are saved at once.
class LMainSceneDefenceTeamView : public FromLayout<LMainSceneDefenceTeamView, "MainSceneDefenceTeamView.ccbi">,
                                  public LMainSceneTab {
public:
    Property<int> slotSelected{-1};
    Property<bool> isFormationChanged;

    void reloadData() override;
    void onTabShown() override { reloadData(); }
    void onEnterTransitionFinished() override;
    void onExit() override;

    void playSelectedEffect();
    void doReset();

    void onBackTapped();
    void onCaptainTapped();
    void onReset();
    void onChangeTapped();
    void onTroopDragged(mlib::MEvent* event);
    void onTroopTapped(mlib::MEvent* event);

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    engine::Node* createSlotView(const LUserFormation& defence, unsigned slot);
    void showTotals(const LUserFormation& defence);
    void openCardList(int slot);

    Ref<MScrollView> scrollView;
    Ref<engine::Layer> layerTab, viewBand, viewEquip;
    Ref<engine::Button> btnCaptain, btnReset, btnChange;
    Ref<mlib::MGrid> gridBand, gridBandBg;
    Ref<engine::Label> lblAbility, lblSupply, lblInfluence;
    Ref<mlib::MControl> supplyLayer, abilityLayer, layerTip;
    std::vector<Ref<engine::Scale9Sprite>> slotFrames;
};
