/*
 * Joins the cross-fading pager to a popup layer: touches on the layer and taps on the arrows go to
 * LFadePager, which calls back through pageAdded and pagesSettled. Once pages settle, reloadData
 * matches the arrows to the new index. The index stays in the pager; the popup keeps no copy of
 * it.
 */
#include "Classes/views/shared/LFadePagerPopup.h"

#include "Classes/audio/LAudio.h"
#include "engine/controls/ScrollView.h"
#include "engine/input/TouchDispatcher.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;

namespace {
constexpr int ARROWS_ABOVE_PAGE = 5;
}

void LFadePagerPopup::bind(Bindings& layout) {
    layout.member("btnLeft", btnLeft);
    layout.member("btnRight", btnRight);
    layout.member("viewContent", viewContent);
    layout.tap("onLeftTapped", [this] { onArrowTapped(-1); });
    layout.tap("onRightTapped", [this] { onArrowTapped(1); });
    layout.tap("onCloseTapped", this, &LFadePagerPopup::onCloseTapped);
}

void LFadePagerPopup::onLoaded() {
    btnLeft->setZOrder(ARROWS_ABOVE_PAGE);
    btnRight->setZOrder(ARROWS_ABOVE_PAGE);
    setTouchEnabled(true);
    setSwallowsTouches(false);
}

void LFadePagerPopup::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    refreshPriorities();
}

void LFadePagerPopup::refreshPriorities() {
    mlib::MScreenManager::refreshPriorityForPopup(this);
}

void LFadePagerPopup::reloadData() {
    btnLeft->setVisible(currentIndex() != 0);
    // Adding one to the index, instead of taking one from the count, keeps this right without
    // pages: 0 + 1 < 0 is false, while an unsigned 0 - 1 would wrap to a huge number.
    btnRight->setVisible(currentIndex() + 1 < pageCount());
}

void LFadePagerPopup::pageAdded(Node*) {
    // A page added before the popup runs can wait, as onEnterTransitionFinished refreshes the
    // priorities anyway.
    if (isRunning()) refreshPriorities();
}

void LFadePagerPopup::onArrowTapped(int direction) {
    // Checked before the sound, so that a tap while the pager is busy stays silent too.
    if (isBusy()) return;
    LAudio::playEffect(AudioEffect_t::CardDetailPage);
    turnPage(direction);
}

void LFadePagerPopup::onCloseTapped() {
    dispatchEvent(closedEvent());
    mlib::MScreenManager::closePopup(this);
}

bool LFadePagerPopup::scrollsFrom(const Layer& inner) const {
    return viewContent && inner.isDescendantOf(viewContent);
}

bool LFadePagerPopup::touchBegan(const Touch& touch) {
    return isVisible() && pagerTouchBegan(touch);
}

void LFadePagerPopup::touchMoved(const Touch& touch) {
    if (!isVisible()) return;
    // A finger that slides is a swipe: the button it started on lets go and is not tapped.
    if (touch.travel().length() >= ScrollView::DRAG_THRESHOLD) TouchDispatcher::instance().takeOver(this, touch.id);
    pagerTouchMoved(touch);
}

void LFadePagerPopup::touchEnded(const Touch& touch) {
    if (isVisible()) pagerTouchEnded(touch);
}

void LFadePagerPopup::touchCancelled(const Touch& touch) {
    if (isVisible()) pagerTouchCancelled(touch);
}
