#include "Classes/views/social/LFriendFunctionDetailScrollView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/views/social/LFriendFunctionDetailView.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;

const LayoutLoader<LFriendFunctionDetailScrollView> LFriendFunctionDetailScrollViewLoader;

namespace {
constexpr int ARROWS_ABOVE_PAGE = 5;
}

void LFriendFunctionDetailScrollView::bind(Bindings& layout) {
    layout.member("btnLeft", btnLeft);
    layout.member("btnRight", btnRight);
    layout.member("viewContent", viewContent);
    layout.tap("onLeftTapped", [this] { onArrowTapped(-1); });
    layout.tap("onRightTapped", [this] { onArrowTapped(1); });
    layout.tap("onCloseTapped", this, &LFriendFunctionDetailScrollView::onCloseTapped);
}

void LFriendFunctionDetailScrollView::onLoaded() {
    btnLeft->setZOrder(ARROWS_ABOVE_PAGE);
    btnRight->setZOrder(ARROWS_ABOVE_PAGE);
    setTouchEnabled(true);
    setSwallowsTouches(false);
}

void LFriendFunctionDetailScrollView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    refreshPriorities();
}

void LFriendFunctionDetailScrollView::refreshPriorities() {
    mlib::MScreenManager::refreshPriorityForPopup(this);
    // The arrows and the page's buttons are asked before the swipe, which would otherwise make them wait.
    setTouchPriority(touchPriority() + 1);
}

void LFriendFunctionDetailScrollView::data(Array<LOtherUser> list, std::size_t index) {
    friends = list;
    if (!friends || index >= friends.size()) return;
    showPage(index);
}

void LFriendFunctionDetailScrollView::reloadData() {
    btnLeft->setVisible(currentIndex() != 0);
    btnRight->setVisible(currentIndex() + 1 < friends.size());
}

Node* LFriendFunctionDetailScrollView::makePage(std::size_t index) {
    auto* page = LFriendFunctionDetailView::createWithCCB(director().winSize());
    page->addEventListener(LFriendFunctionDetailView::EVENT_FRIEND_FUNCTION_DELETE, this,
                           &LFriendFunctionDetailScrollView::onCloseTapped);
    page->otherUser(friends[index]);
    return page;
}

void LFriendFunctionDetailScrollView::pageAdded(Node*) {
    if (isRunning()) refreshPriorities();
}

void LFriendFunctionDetailScrollView::onArrowTapped(int direction) {
    if (isBusy()) return;
    LAudio::playEffect(AudioEffect_t::CardDetailPage);
    turnPage(direction);
}

void LFriendFunctionDetailScrollView::onCloseTapped() {
    dispatchEvent(EVENT_FRIEND_LIST_VIEW_REFRESH);
    mlib::MScreenManager::closePopup(this);
}

bool LFriendFunctionDetailScrollView::touchBegan(const Touch& touch) {
    return isVisible() && pagerTouchBegan(touch);
}

void LFriendFunctionDetailScrollView::touchMoved(const Touch& touch) {
    if (isVisible()) pagerTouchMoved(touch);
}

void LFriendFunctionDetailScrollView::touchEnded(const Touch& touch) {
    if (isVisible()) pagerTouchEnded(touch);
}

void LFriendFunctionDetailScrollView::touchCancelled(const Touch& touch) {
    if (isVisible()) pagerTouchCancelled(touch);
}
