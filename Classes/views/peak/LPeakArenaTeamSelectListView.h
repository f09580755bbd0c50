#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardFilter;
class LCardTableView;
class LInfoBarForSelectCards;
class LTabTopForList;
class LUserFormation;
class PeakRetFun;

/// The list from which the player picks the cards of the peak arena team being edited, at most five; a card of
/// another team cannot be picked. OK saves the team; either way the opener's return action decides where it leads.
class LPeakArenaTeamSelectListView
    : public FromLayout<LPeakArenaTeamSelectListView, "PeakArenaTeamSelectListView.ccbi">,
      public mlib::MEventDispatcher {
public:
    LPeakArenaTeamSelectListView();
    ~LPeakArenaTeamSelectListView() override;

    /// Runs once, in place of popping the tab; freed with the view whether or not it ran.
    Property<Ref<PeakRetFun>> retFun;

    void reloadData();
    void onEnterTransitionFinished() override;
    void onExitTransitionStart() override;
    void onExit() override;

    void onBackTapped();
    void onFilterTapped();
    void onSelectionChanged();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void createTable();
    void showInfoBar();
    void closeInfoBar();
    void save();

    Ref<LTabTopForList> tabTop;
    Ref<engine::Layer> tableViewContent;
    Ref<engine::Button> btnReturn;
    Ref<LCardTableView> tableView;
    Ref<LInfoBarForSelectCards> viewInfoBar;
    Ref<LCardFilter> filter;
    Ref<LUserFormation> editedFormation;
};
