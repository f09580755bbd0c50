#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LFadePager.h"
#include "mlib/c++/MEventDispatcher.h"

class LOtherUser;

/// The friends of the list one page at a time, in the list's order, turned by a swipe or the arrows.
class LFriendFunctionDetailScrollView
    : public FromLayout<LFriendFunctionDetailScrollView, "FriendFunctionDetailScrollView.ccbi">,
      public mlib::MEventDispatcher,
      public LFadePager {
public:
    /// Posted whenever the pager closes, so that the list reloads.
    static constexpr const char* EVENT_FRIEND_LIST_VIEW_REFRESH = "event_friend_list_view_refresh";

    void data(Array<LOtherUser> friends, std::size_t index);
    void reloadData();
    void onEnterTransitionFinished() override;

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onCloseTapped();
    void onArrowTapped(int direction);
    void refreshPriorities();

    std::size_t pageCount() const override { return friends.size(); }
    engine::Node* makePage(std::size_t index) override;
    engine::Node* pageHolder() override { return viewContent; }
    void pageAdded(engine::Node* page) override;
    void pagesSettled() override { reloadData(); }

    Array<LOtherUser> friends;
    Ref<engine::Button> btnLeft;
    Ref<engine::Button> btnRight;
    Ref<engine::Layer> viewContent;
};
