/*
 * Feeds a pager with one detail page per friend, starting at the index the caller gives, and
 * closes it once a page reports its friend deleted.
 */
#include "Classes/views/social/LFriendFunctionDetailScrollView.h"

#include "Classes/module/LOtherUser.h"
#include "Classes/views/social/LFriendFunctionDetailView.h"

using namespace engine;

const LayoutLoader<LFriendFunctionDetailScrollView> LFriendFunctionDetailScrollViewLoader;

void LFriendFunctionDetailScrollView::data(Array<LOtherUser> list, std::size_t index) {
    friends = list;
    // No page is shown for a null list or an index not below its size, so an empty list stops here
    // even at index 0.
    if (!friends || index >= friends.size()) return;
    showPage(index);
}

Node* LFriendFunctionDetailScrollView::makePage(std::size_t index) {
    auto* page = LFriendFunctionDetailView::createWithCCB(director().winSize());
    page->addEventListener(LFriendFunctionDetailView::EVENT_FRIEND_FUNCTION_DELETE, this,
                           &LFriendFunctionDetailScrollView::onCloseTapped);
    page->otherUser(friends[index]);
    return page;
}
