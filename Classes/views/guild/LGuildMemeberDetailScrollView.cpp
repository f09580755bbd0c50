#include "Classes/views/guild/LGuildMemeberDetailScrollView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/module/LGuildMember.h"
#include "Classes/views/guild/LGuildMemeberFunctionView.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;

const LayoutLoader<LGuildMemeberDetailScrollView> LGuildMemeberDetailScrollViewLoader;

namespace {
constexpr int ARROWS_ABOVE_PAGE = 5;
}

void LGuildMemeberDetailScrollView::bind(Bindings& layout) {
    layout.member("btnLeft", btnLeft);
    layout.member("btnRight", btnRight);
    layout.member("viewContent", viewContent);
    layout.tap("onLeftTapped", [this] { onArrowTapped(-1); });
    layout.tap("onRightTapped", [this] { onArrowTapped(1); });
    layout.tap("onCloseTapped", this, &LGuildMemeberDetailScrollView::onCloseTapped);
}

void LGuildMemeberDetailScrollView::onLoaded() {
    btnLeft->setZOrder(ARROWS_ABOVE_PAGE);
    btnRight->setZOrder(ARROWS_ABOVE_PAGE);
    setTouchEnabled(true);
    setSwallowsTouches(false);
}

void LGuildMemeberDetailScrollView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    refreshPriorities();
}

void LGuildMemeberDetailScrollView::refreshPriorities() {
    mlib::MScreenManager::refreshPriorityForPopup(this);
    // The arrows and the page's buttons are asked before the swipe, which would otherwise make them wait.
    setTouchPriority(touchPriority() + 1);
}

void LGuildMemeberDetailScrollView::data(Array<LGuildMember> list, std::size_t index) {
    members = list;
    if (!members) return;
    showPage(index);
}

void LGuildMemeberDetailScrollView::reloadData() {
    btnLeft->setVisible(currentIndex() != 0);
    btnRight->setVisible(currentIndex() + 1 < members.size());
}

Node* LGuildMemeberDetailScrollView::makePage(std::size_t index) {
    auto* page = LGuildMemeberFunctionView::createWithCCB(director().winSize());
    page->addEventListener(LGuildMemeberFunctionView::EVENT_GUILD_FUNCTION_DELETE, this,
                           &LGuildMemeberDetailScrollView::onCloseTapped);
    page->otherUser(members[index]);
    return page;
}

void LGuildMemeberDetailScrollView::pageAdded(Node*) {
    if (isRunning()) refreshPriorities();
}

void LGuildMemeberDetailScrollView::onArrowTapped(int direction) {
    if (isBusy()) return;
    LAudio::playEffect(AudioEffect_t::CardDetailPage);
    turnPage(direction);
}

void LGuildMemeberDetailScrollView::onCloseTapped() {
    dispatchEvent(EVENT_GUILD_LIST_VIEW_REFRESH);
    mlib::MScreenManager::closePopup(this);
}

bool LGuildMemeberDetailScrollView::touchBegan(const Touch& touch) {
    return isVisible() && pagerTouchBegan(touch);
}

void LGuildMemeberDetailScrollView::touchMoved(const Touch& touch) {
    if (isVisible()) pagerTouchMoved(touch);
}

void LGuildMemeberDetailScrollView::touchEnded(const Touch& touch) {
    if (isVisible()) pagerTouchEnded(touch);
}

void LGuildMemeberDetailScrollView::touchCancelled(const Touch& touch) {
    if (isVisible()) pagerTouchCancelled(touch);
}
