#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/home/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardFilter;
class LCardTableView;
class LHttpResponse;
class LInfoBarForSelectCards;
class LTabTopForList;

/// The list in which the player picks the main formation's cards. Whichever slot opened it, it edits the whole team.
class LTeamSelectListView : public FromLayout<LTeamSelectListView, "TeamSelectListView.ccbi">,
                            public mlib::MEventDispatcher,
                            public LMainSceneTab {
public:
    enum BackType : unsigned { BACK_TO_TEAM = 0, BACK_TO_ARENA = 1 };

    LTeamSelectListView();
    ~LTeamSelectListView() override;

    Property<unsigned> kBackType;
    // The kind of list and the slot that was tapped. Nothing depends on them.
    Property<unsigned> type;
    Property<unsigned> slot;

    void reloadData() override;
    void onTabShown() override;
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
    void onCellTapped();
    void onFilterTapped();
    void onBackTapped();
    void save();
    void onSaveFailed(LHttpResponse& reply, bool wasGuided);
    void pointAtSave();

    Ref<LTabTopForList> tabTop;
    Ref<engine::Layer> tableViewContent;
    Ref<LCardTableView> tableView;
    Ref<LInfoBarForSelectCards> viewInfoBar;
    Ref<LCardFilter> filter;
};
