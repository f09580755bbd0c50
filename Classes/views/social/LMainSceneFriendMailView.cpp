/*
 * Switches one tab between the friends list and the friend-point shop, with a single mode deciding
 * which of the two panes is visible. A tap goes through show, which stores the new mode and lets
 * reloadData redraw both panes and both buttons. After the enter transition a repeating timer
 * hands its ticks to the friends list, which blinks its request button from them.
 */
#include "Classes/views/social/LMainSceneFriendMailView.h"

#include "Classes/network/LMessageCenter.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shop/LShopView.h"
#include "Classes/views/shop/ShopRules.h"
#include "Classes/views/social/LFriendListView.h"

using namespace engine;

const LayoutLoader<LMainSceneFriendMailView> LMainSceneFriendMailViewLoader;

namespace {
constexpr float BLINK_SECONDS = 0.4f;
}

void LMainSceneFriendMailView::bind(Bindings& layout) {
    layout.member("viewFriend", viewFriend);
    layout.member("shopView", shopView);
    layout.member("btnFriend", btnFriend);
    layout.member("btnFriendShop", btnFriendShop);
    layout.tap("onFriendTapped", [this] { show(FRIEND_MAIL_FRIENDS); });
    layout.tap("onFriendShopTapped", [this] { show(FRIEND_MAIL_FRIEND_SHOP); });
    layout.tap("onCloseTapped", [] { MainScene::switchTab(TAB_HOME, nullptr, true); });
}

void LMainSceneFriendMailView::onLoaded() {
    btnFriend->setSelected(true);
    // The mode is set without a reload here; the first reloadData runs when the enter transition
    // ends.
    curMod(FRIEND_MAIL_FRIENDS);
    shopView->setTitleVisible(false);
    shopView->setBackButtonVisible(false);
    // Its own handler keeps the requests; the list's button blinks from them.
    LMessageCenter::SharedInstance()->getFriendRequests(false)->send();
    shopView->flag(SHOP_FRIEND_POINTS);
}

void LMainSceneFriendMailView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    schedule(
        "friendRequest", [this] { friendRequest(); }, BLINK_SECONDS);
    reloadData();
}

void LMainSceneFriendMailView::show(unsigned mode) {
    // A tap on the button of the open pane stops here, so the friends list is not loaded again.
    if (curMod() == mode) return;
    curMod(mode);
    reloadData();
}

void LMainSceneFriendMailView::reloadData() {
    viewFriend->setVisible(false);
    shopView->setVisible(false);
    if (curMod() == FRIEND_MAIL_FRIENDS) {
        // The friends list is reloaded at each showing, while the shop is just made visible.
        viewFriend->setVisible(true);
        viewFriend->reloadData(false);
        btnFriend->setSelected(true);
        btnFriendShop->setSelected(false);
    } else if (curMod() == FRIEND_MAIL_FRIEND_SHOP) {
        shopView->setVisible(true);
        btnFriend->setSelected(false);
        btnFriendShop->setSelected(true);
    }
}

void LMainSceneFriendMailView::friendRequest() {
    viewFriend->friendRequest();
}
