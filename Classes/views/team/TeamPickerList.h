#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardFilter;
class LCardTableView;
class LInfoBarForSelectCards;
class LTabTopForList;

/// A list in which the player picks the cards of a team, with the filter in its title bar and the bar of the picks'
/// supply slid in beside it while it shows; the bar's OK saves the team. LTeamSelectListView,
/// LDefenceTeamSelectListView and LPeakArenaTeamSelectListView tell apart which cards they offer, which are picked and
/// where saving goes.
class LTeamPickerList : public engine::Layer, public engine::LayoutClient, public mlib::MEventDispatcher {
public:
    LTeamPickerList();
    ~LTeamPickerList() override;

    virtual void reloadData() = 0;
    void onEnterTransitionFinished() override;
    void onExitTransitionStart() override;
    void onExit() override;

    void onFilterTapped();
    void onSelectionChanged();

protected:
    /// Binds the title bar, the list's place and the two title buttons.
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showInfoBar();
    void closeInfoBar();

    Ref<LTabTopForList> tabTop;
    Ref<engine::Layer> tableViewContent;
    Ref<LCardTableView> tableView;
    Ref<LInfoBarForSelectCards> viewInfoBar;
    Ref<LCardFilter> filter;

private:
    /// Makes the list afresh, with the team's cards picked.
    virtual void createTable() = 0;
    virtual void onBackTapped() = 0;
    virtual void save() = 0;
};
