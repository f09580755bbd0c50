#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

class LSpiritListView;
class LSpiritView;
namespace mlib {
class MEvent;
}

/// Every spirit of the player, to choose one: for the spirit page, or, before a fight, as the team's captain.
class LSpiritSelectView : public FromLayout<LSpiritSelectView, "SpiritSelectView.ccbi">, public LMainSceneTab {
public:
    /// The page that shows the choice.
    Property<Ref<LSpiritView>> spiritView;
    /// The choice becomes the captain through the server.
    Property<bool> updateCaptain;
    LSpiritListView* tableView() const { return tableView_.get(); }
    Property<Ref<engine::Layer>> tableViewContent;
    Property<Ref<engine::Layer>> emptyLayer;

    void onTabShown() override;
    void onTabWillHide() override {}
    void reloadData() override;
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onCellTapped(mlib::MEvent* event);
    void onBackTapped();

    Ref<LSpiritListView> tableView_;
};
