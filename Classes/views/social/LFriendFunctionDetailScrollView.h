#pragma once

#include "Classes/views/shared/LFadePagerPopup.h"

class LOtherUser;

/// The friends of the list one page at a time, in the list's order, turned by a swipe or the arrows.
class LFriendFunctionDetailScrollView
    : public FromLayout<LFriendFunctionDetailScrollView, "FriendFunctionDetailScrollView.ccbi", LFadePagerPopup> {
public:
    /// Posted whenever the pager closes, so that the list reloads.
    static constexpr const char* EVENT_FRIEND_LIST_VIEW_REFRESH = "event_friend_list_view_refresh";

    // A touch that the system takes away settles where the drag left the pages, however fast it went.
    LFriendFunctionDetailScrollView() { flickOnCancel = false; }

    void data(Array<LOtherUser> friends, std::size_t index);

private:
    const char* closedEvent() const override { return EVENT_FRIEND_LIST_VIEW_REFRESH; }
    std::size_t pageCount() const override { return friends.size(); }
    engine::Node* makePage(std::size_t index) override;

    Array<LOtherUser> friends;
};
