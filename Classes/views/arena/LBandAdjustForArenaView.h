#pragma once

#include <vector>

#include "Classes/network/LHttpRequest.h"
#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

namespace mlib {
class MControl;
class MEvent;
class MGrid;
}  // namespace mlib
class LCardViewSmall;
class LControlButton;
class LUserCard;
class LUserFormation;
class LUserSpirit;

/// The main team before a ladder fight against LMemory::opponent: cards change places by dragging, which is saved
/// when the screen closes, and the fight first asks whether the opponent still holds his rank.
class LBandAdjustForArenaView : public FromLayout<LBandAdjustForArenaView, "BandAdjustForArenaView.ccbi">,
                                public LMainSceneTab {
public:
    Property<int> slotSelected{-1};
    Property<bool> isFormationChanged;
    Property<Ref<LUserSpirit>> spiritCard;

    void reloadData() override;
    void onTabShown() override;
    void onEnterTransitionFinished() override;
    void onExitTransitionStart() override;
    void onExit() override;

    void playSelectedEffect();
    /// Null for an empty slot.
    LUserCard* getUserCard() const;
    void gotoBandSelect();
    void confirmFightArena();

    void onCaptainTapped();
    void onLargeViewTapped();
    void onBackTapped();
    void onChangeTapped();
    void onFightTapped();
    void onSpiritCoverTapped();
    void onTroopDragged(mlib::MEvent* event);
    void onTroopTapped(mlib::MEvent* event);

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    engine::Node* createSlotView(const LUserFormation& formation, unsigned slot);
    void showSpirit();

    bool clearGrowthChoicesOnExit = true;
    RequestLock confirming;

    Ref<engine::Button> btnCaptain, btnEvolve, btnTip, btnChange;
    Ref<LCardViewSmall> viewCard;
    Ref<engine::Label> lblSpiritLv, lblAbility, lblSupply, lblInfluence;
    Ref<mlib::MGrid> gridBand, gridBandBg;
    Ref<mlib::MControl> supplyLayer, abilityLayer, layerTip;
    Ref<engine::Sprite> spritLock;
    Ref<LControlButton> btnCover;
    Ref<engine::Layer> layerSpirit;
    std::vector<Ref<engine::Scale9Sprite>> slotFrames;
};
