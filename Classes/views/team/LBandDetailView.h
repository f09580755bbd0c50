#pragma once

#include <vector>

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "Classes/views/team/TeamRules.h"

namespace mlib {
class MControl;
class MEvent;
class MGrid;
}  // namespace mlib

/// The team tab's formation page: the six slots with one selected, and what can be done with the card in it. An order
/// changed by dragging is saved when the page leaves the stage.
class LBandDetailView : public FromLayout<LBandDetailView, "BandDetailView.ccbi">, public LMainSceneTab {
public:
    /// With NO_SLOT the next reload selects the captain.
    Property<int> slotSelected{team::NO_SLOT};
    Property<bool> isFormationChanged;

    /// The card in the selected slot, if any.
    LUserCard* getUserCard() const;

    void reloadData() override;
    void onTabShown() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    engine::Node* createSlotView(const LUserFormation& formation, unsigned slot);
    void playSelectedEffect();
    void showTotals(const LUserFormation& formation);
    void offerGrowth(LUserCard* card);

    void onTroopTapped(mlib::MEvent* event);
    void onTroopDragged(mlib::MEvent* event);
    void onCaptainTapped();
    void onEnhance();
    void onEvolve();
    void onInfluenceTapped();
    void onLargeViewTapped();
    void onTip();
    void onChangeTapped();

    Ref<engine::Button> btnCaptain, btnEvolve, btnEnhance, btnTip, btnChange;
    Ref<mlib::MGrid> gridBand, gridBandBg;
    Ref<engine::Label> lblAbility, lblSupply, lblInfluence;
    Ref<mlib::MControl> supplyLayer, abilityLayer, layerTip;
    std::vector<Ref<engine::Scale9Sprite>> slotFrames;
};
