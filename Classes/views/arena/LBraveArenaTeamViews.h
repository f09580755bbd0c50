/*
 * Declares two tabs that edit the run's formation: one selects its cards from a list, the other
 * moves them between slots and names the captain. Each holds the opponent only to hand it on when
 * it leaves. Neither keeps a copy of the formation, which stays in memory.
 */
#pragma once

#include <vector>

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

namespace mlib {
class MControl;
class MEvent;
class MGrid;
}  // namespace mlib
class LBraveArenaCardListView;
class LCardFilter;
class LInfoBarForSelectCards;
class LTabTopForList;
class LUserBraveArenaOpponent;

/// Which of the run's cards make up its formation. Those who stay keep their slots.
class LBraveArenaTeamSelectListView
    : public FromLayout<LBraveArenaTeamSelectListView, "BraveArenaTeamSelectListView.ccbi">,
      public mlib::MEventDispatcher,
      public LMainSceneTab {
public:
    LBraveArenaTeamSelectListView();
    ~LBraveArenaTeamSelectListView() override;

    /// The opponent to return to.
    Property<Ref<LUserBraveArenaOpponent>> opponent;

    void initTableView();
    void reloadData() override;
    void onTabShown() override {}
    // The back button closes the bar with an animation, onExit without one. A call without a bar
    // does nothing.
    void removeInfoBar(bool animated);
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onSelectionChanged();
    void onInfoBarTapped();
    void onBackTapped();
    void onFilterTapped();

    Ref<LTabTopForList> tabTop;
    Ref<engine::Layer> tableViewContent;
    // Made in the constructor and kept for the view's life, so the chosen filter outlasts every
    // rebuild of the table.
    Ref<LCardFilter> filter;
    Ref<LBraveArenaCardListView> tableView;
    // Null whenever no bar is open; the handlers test it for that.
    Ref<LInfoBarForSelectCards> viewInfoBar;
};

/// The run's formation arranged by dragging, with its captain, before the attack.
class LBraveArenaTeamView : public FromLayout<LBraveArenaTeamView, "BraveArenaTeamView.ccbi">, public LMainSceneTab {
public:
    Property<Ref<LUserBraveArenaOpponent>> userOpponent;
    // -1 means that no slot is selected.
    Property<int> slotSelected{-1};
    // Set by every drag and cleared in onBackTapped once the formation has been sent.
    Property<bool> isFormationChanged;

    void onTabShown() override {}
    void reloadData() override;
    void reloadBandCard();
    void updateSelectCard();
    void updateInfo();
    void updateCaptainBUtton();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onTroopDragged(mlib::MEvent* event);
    void onTroopTapped(mlib::MEvent* event);
    void onTroopMoved(mlib::MEvent* event);
    void onCaptainTapped();
    void onAttackTapped();
    void onBackTapped();

    Ref<engine::Label> lblTitle, lblSupply, lblAbility, lblInfluence;
    Ref<mlib::MGrid> gridBand, gridBandBg;
    Ref<mlib::MControl> supplyLayer, abilityLayer;
    Ref<engine::Layer> layerInfluence;
    Ref<engine::Button> btnCaptain, btnAttack;
    // One plate for each slot, in slot order, filled once in onLoaded.
    std::vector<Ref<engine::Scale9Sprite>> slotFrames;
};
