/*
 * Keeps one user table that shows either the friend requests or the players a search has found.
 * Both lists live in LMemory, and showingSearchResults picks between them in reloadData, to which
 * the entry, the replies and the row events all lead. The success handlers take nothing from a
 * reply themselves but read memory again. Beside the table, an info bar for clearing the requests
 * is put up by onTabShown and taken down by onTabWillHide.
 */
#include "Classes/views/social/LFriendRequestsView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/InfoBars.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LEditBox.h"
#include "Classes/views/shared/users/LUserCellViewBase.h"
#include "Classes/views/shared/users/LUserTableView.h"
#include "Classes/views/social/FriendRequestBars.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"

using namespace engine;
using mlib::tr;

const LayoutLoader<LFriendRequestsView> LFriendRequestsViewLoader;

namespace {

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

void LFriendRequestsView::bind(Bindings& layout) {
    layout.member("placeholderList", placeholderList);
    layout.member("txtName", txtName);
    layout.tap("onBackTapped", [] { MainScene::switchTab(TAB_FRIEND_MAIL, nullptr, true); });
    layout.tap("onSearchTapped", this, &LFriendRequestsView::onSearchTapped);
}

void LFriendRequestsView::onLoaded() {
    table = LUserTableView::create(LUserTableView::FriendAdd, placeholderList->contentSize());
    // With the anchor respected and set to the middle, the table covers the placeholder: in one of
    // 600 by 800 its centre lands on 300, 400.
    table->setIgnoresAnchorForPosition(false);
    table->setAnchorPoint({0.5f, 0.5f});
    table->setPosition(placeholderList->contentCenter());
    table->setPlaysTapSound(false);
    placeholderList->addChild(table);
    table->addEventListener(
        LUserCellViewBase::EVENT_LIST_CHANGED, [this] { reloadData(); }, this);
}

void LFriendRequestsView::onEnterTransitionFinished() {
    // Requests already in memory show at once, and the list is drawn again when the reply has
    // come.
    reloadData();
    auto* request = LMessageCenter::SharedInstance()->getFriendRequests(true);
    request->onSuccess([self = Ref(this)] { self->reloadData(); });
    request->send();
    FromLayout::onEnterTransitionFinished();
    txtName->placeholderLabel()->setColor({255, 255, 255});
}

void LFriendRequestsView::reloadData() {
    if (showingSearchResults) {
        // The flag tells the rows which kind they are, so it is set before the table reloads.
        table->cellFlag(LUserCellViewCommon::FriendSearchResult);
        table->users(memory().lookupFound());
    } else {
        table->cellFlag(LUserCellViewCommon::FriendRequest);
        Array<LOtherUser> requests = memory().friendRequests();
        if (requests) mlib::sort_ccarray(requests, lutils::sort_friend);
        table->users(requests);
    }
    table->reloadData();
}

void LFriendRequestsView::onSearchTapped() {
    const std::string text = txtName->text();
    if (text.empty()) return (void)LTextTooltipView::show(tr("请填写玩家昵称。"));
    auto* request = LMessageCenter::SharedInstance()->fuzzyLookupUser(text);
    request->onSuccess([self = Ref(this)] {
        // A search that finds nobody only shows a tooltip; the flag and the rows stay as they
        // were.
        const Array<LOtherUser> found = memory().lookupFound();
        if (!found || found.size() == 0) return (void)LTextTooltipView::show(tr("未查到该用户。"));
        self->showingSearchResults = true;
        self->reloadData();
    });
    request->send();
}

void LFriendRequestsView::onTabShown() {
    const Array<LOtherUser> requests = memory().friendRequests();
    if (infoBar || !requests || requests.size() == 0) return;
    infoBar = LInfoBarForClearFriendRequest::createWithCCB(director().winSize());
    infoBar->addEventListener(
        LInfoBarForClearFriendRequest::EVENT_CLEAR_FRIENDLIST_VIEW,
        [this] {
            reloadData();
            onTabWillHide();
        },
        this);
    lutils::popup_info_bar(infoBar);
}

void LFriendRequestsView::onTabWillHide() {
    if (!infoBar) return;
    // The listener goes first, so no later event of the bar reaches this view. The bar's own clear
    // event also ends here, after the list is redrawn.
    infoBar->removeEventListenerFor(this);
    lutils::forget_info_bar(infoBar);
}
