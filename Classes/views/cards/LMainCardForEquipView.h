#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardFilter;
class LCardTableView;
class LEquipSelectBarView;
class LTabTopForList;

/// Picks the card whose equipment is to be shown. It posts events::MAIN_CARD_SELECTED, with the card as its context,
/// on itself and on the client state, and then closes.
class LMainCardForEquipView : public FromLayout<LMainCardForEquipView, "MainCardForEquipView.ccbi">,
                              public LMainSceneTab,
                              public mlib::MEventDispatcher {
public:
    Property<Ref<LCardFilter>> filter;
    Property<Ref<LEquipSelectBarView>> equipView;

    void reloadData() override;
    /// The guide's step on this screen.
    void onTabShown() override;

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onCellTapped(mlib::MEvent* event);
    void onFilterTapped();

    Ref<LTabTopForList> tabTop;
    Ref<engine::Layer> tableViewContent;
    Ref<LCardTableView> tableView;
    Ref<engine::Button> btnBack;
};
