#pragma once

#include <vector>

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LUserCardViewMedium.h"
#include "Classes/views/team/TeamRules.h"

namespace mlib {
class MControl;
class MEvent;
class MGrid;
}  // namespace mlib
class LUserFormation;

/// A place of a dreamland team. Its captain's sign follows the team of the current dreamland.
class LDreamlandCardViewMedium
    : public FromLayout<LDreamlandCardViewMedium, "DreamlandCardViewMedium.ccbi", LUserCardViewMedium> {
public:
    void reloadData();
    void onEnterTransitionFinished() override;
};

/// Tab 102: the team of the current dreamland, the supply it takes, its might and its captain's skill; the fight of the
/// chosen stage starts here. An order changed by dragging is saved when the tab leaves the stage.
class LDreamlandTeamView : public FromLayout<LDreamlandTeamView, "DreamlandTeamView.ccbi"> {
public:
    Property<Ref<LUserFormation>> dreamlandForm;
    Property<int> slotSelected{team::NO_SLOT};
    Property<bool> isFormationChanged;

    void reloadData();
    void playSelectedEffect();

    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    LDreamlandCardViewMedium* createSlotView(const LUserFormation& formation, unsigned slot);
    void showTotals(const LUserFormation& formation);

    void onTroopTapped(mlib::MEvent* event);
    void onTroopDragged(mlib::MEvent* event);
    void onCaptainTapped();
    void onAttackTapped();
    void onBackTapped();

    Ref<engine::Label> lblTitle, lblSupply, lblAbility, lblInfluence;
    Ref<engine::Layer> layerBand, layerInfluence;
    Ref<mlib::MGrid> gridBand, gridBandBg;
    Ref<mlib::MControl> supplyLayer, abilityLayer;
    Ref<engine::Button> btnCaptain, btnAttack;
    std::vector<Ref<engine::Scale9Sprite>> slotFrames;
};

namespace dreamland {

/// The team of the current dreamland, or null before it has come.
LUserFormation* currentTeam();
/// Marks the run as a dreamland one and opens its battle.
void enterFight();

}  // namespace dreamland
