/*
 * Declares the picker list of a dreamland team as a main scene tab; its filter exists from
 * construction on, its table and info bar from the end of the entry transition.
 */
#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardFilter;
class LCardTableView;
class LInfoBarForSelectCards;
class LTabTopForList;

/// Tab 103: the cards that the current dreamland lets in, from which the player picks its team of up to five.
class LDreamlandTeamSelectListView
    : public FromLayout<LDreamlandTeamSelectListView, "DreamlandTeamSelectListView.ccbi">,
      public mlib::MEventDispatcher,
      public LMainSceneTab {
public:
    LDreamlandTeamSelectListView();
    ~LDreamlandTeamSelectListView() override;

    Property<Ref<LTabTopForList>> tabTop;
    Property<Ref<engine::Layer>> tableViewContent;
    Property<Ref<engine::Layer>> emptyLayer;
    // Null until onEnterTransitionFinished; until then reloadData returns without drawing.
    Property<Ref<LCardTableView>> tableView;
    // Null while the bar is closed, which keeps it from being opened or closed twice.
    Property<Ref<LInfoBarForSelectCards>> viewInfoBar;
    Property<Ref<LCardFilter>> filter;

    void reloadData() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

    void onBackTapped();
    void onFilterTapped();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void createTable();
    void showInfoBar();
    void closeInfoBar();

    void onSelectionChanged();
    void onCellTapped();
    void save();
};
