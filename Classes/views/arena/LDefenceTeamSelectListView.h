#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/home/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardFilter;
class LCardTableView;
class LInfoBarForSelectCards;
class LTabTopForList;

/// The list in which the player picks the cards of the arena's defence, at most five. Those who stay keep their
/// slots; the OK button saves the team and returns.
class LDefenceTeamSelectListView : public FromLayout<LDefenceTeamSelectListView, "DefenceTeamSelectListView.ccbi">,
                                   public mlib::MEventDispatcher,
                                   public LMainSceneTab {
public:
    LDefenceTeamSelectListView();
    ~LDefenceTeamSelectListView() override;

    // The slot that opened the list and the kind of list; nothing depends on them.
    Property<unsigned> missionId;
    Property<unsigned> type;

    void reloadData() override;
    void onTabShown() override {}
    void onTabHidden() override;
    void onEnterTransitionFinished() override;
    void onExitTransitionStart() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void createTable();
    void showInfoBar();
    void closeInfoBar();
    void onSelectionChanged();
    void onFilterTapped();
    void onBackTapped();
    void save();

    Ref<LTabTopForList> tabTop;
    Ref<engine::Layer> tableViewContent;
    Ref<LCardTableView> tableView;
    Ref<LInfoBarForSelectCards> viewInfoBar;
    Ref<LCardFilter> filter;
};
