#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

class LEditBox;
class LInfoBarForClearFriendRequest;
class LUserTableView;

/// Tab 36: the friend requests received, each to accept or refuse, and the search for players by name, whose
/// results take the list's place. While requests wait, a bar offers to clear them all.
class LFriendRequestsView : public FromLayout<LFriendRequestsView, "FriendRequestsView.ccbi">, public LMainSceneTab {
public:
    void reloadData() override;
    void onTabShown() override;
    void onTabWillHide() override;
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onSearchTapped();

    Ref<engine::Layer> placeholderList;
    Ref<LEditBox> txtName;
    Ref<LUserTableView> table;
    Ref<LInfoBarForClearFriendRequest> infoBar;
    bool showingSearchResults = false;
};
