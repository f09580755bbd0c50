/*
 * Declares a tab page whose table is filled by reloadData; a tapped row reaches onCellTapped, and
 * the confirmed choice ends in doTransfer.
 */
#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

class LUserTableView;

/// The leader hands the guild to another member, chosen from all but the leader.
class LGuildTransferListView : public FromLayout<LGuildTransferListView, "GuildTransferListView.ccbi">,
                               public mlib::MEventDispatcher,
                               public LMainSceneTab {
public:
    void reloadData() override;
    void onTabShown() override {}
    // Sends the request at once, so asking for confirmation is up to the caller.
    void doTransfer(unsigned userId);
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onCellTapped(mlib::MEvent* event);

    Ref<engine::Layer> tableViewContent;
    Ref<LUserTableView> tableView;
};
