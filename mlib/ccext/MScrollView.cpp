/*
 * Adds page snapping and events to the engine's scroll view. A touch records where and when it
 * began and ended, and `snap` picks a page from the difference. `switchPage` then animates to the
 * offset of that page and raises `isScrolling`, which `didScroll` lowers once the content offset
 * equals the target. While the flag is up, a paged view refuses new touches and ignores the wheel.
 */
#include "mlib/ccext/MScrollView.h"

#include "engine/base/Clock.h"
#include "engine/layout/Loader.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float SWITCH_SECONDS = 0.2f;
/// A gesture shorter than this turns the page however little it moved.
constexpr std::int64_t FLICK_MILLISECONDS = 150;

const LayoutLoader<MScrollView> MScrollViewLoader;

// Rounds up, so a partial last page counts: content 1000, view 300 and page 300 give 1 + 999 / 300
// = 4. The page check also prevents a division by zero.
int pageCount(int content, int view, int page) {
    if (content <= view || page <= 0) return 1;
    return 1 + (content - view + page - 1) / page;
}

}  // namespace

MScrollView::MScrollView() : ScrollView(winSize(), Layer::create(Size())) {}

void MScrollView::setScroll(bool isPaged) {
    isPaged_ = isPaged;
    if (!isPaged) return;
    if (direction() == Direction::Horizontal)
        totalPages_ = pageCount(containerSize().width, width(), getPageSize().width);
    else if (direction() == Direction::Vertical)
        totalPages_ = pageCount(containerSize().height, height(), getPageSize().height);
}

void MScrollView::setContainer(Node* container) {
    // A switch under way belongs to the old container; left up, the flag would make a paged view
    // refuse touches on the new one.
    isScrolling(false);
    ScrollView::setContainer(container);
    setContentOffset({0, 0});
    currentPage_ = 1;
    setScroll(isPaged_);
}

Size MScrollView::getPageSize() {
    if (pageSize_ == Size()) pageSize_ = viewSize();
    return pageSize_;
}

void MScrollView::switchPage(int page, bool animated) {
    // `snap` may ask for a page beyond either end; the clamp turns that into a return to the first
    // or last page.
    currentPage_ = std::min(std::max(page, 1), totalPages_);
    if (!animated) return setContentOffset(getOffset(currentPage_));
    setContentOffsetInDuration(getOffset(currentPage_), SWITCH_SECONDS);
    isScrolling(true);
}

Point MScrollView::getOffset(int page) {
    switch (direction()) {
        case Direction::Horizontal: return {(1 - page) * getPageSize().width, 0};
        // Page 1 shows the top of the container, whose offset is the lowest: view 300, container
        // 1000 and page 300 give -700 for page 1 and -400 for page 2.
        case Direction::Vertical: return {0, (page - 1) * getPageSize().height + height() - containerSize().height};
        default: return {};
    }
}

void MScrollView::end() {
    if (direction() == Direction::Vertical) adjustVerticalScrollView();
    if (direction() == Direction::Horizontal) adjustHorizontalScrollView();
}

void MScrollView::adjustHorizontalScrollView() {
    snap(began_.location.x - ended_.location.x, getPageSize().width);
}

void MScrollView::adjustVerticalScrollView() {
    // The operands are swapped against the horizontal case: later pages lie to the right but
    // further down, so a finger moving left or up counts as forward.
    snap(ended_.location.y - began_.location.y, getPageSize().height);
}

void MScrollView::snap(float forward, float pageExtent) {
    const std::int64_t elapsed = ended_.milliseconds - began_.milliseconds;
    const bool isFlick = elapsed > 0 && elapsed < FLICK_MILLISECONDS;
    // A short touch without movement along the axis is a tap and turns nothing.
    if (isFlick && forward == 0) return;
    // With a page of 320, a slow drag of 170 turns the page and one of 100 returns to the current
    // one; a flick of 100 turns it.
    const bool turnsPage = isFlick || std::abs(forward) >= static_cast<int>(pageExtent) / 2;
    const int step = forward < 0 ? -1 : 1;
    switchPage(currentPage_ + (turnsPage ? step : 0), true);
}

MScrollView::Moment MScrollView::momentOf(const Touch& touch) {
    return {touch.location, clock::ticks()};
}

bool MScrollView::touchBegan(const Touch& touch) {
    if ((isPaged_ && isScrolling()) || !ScrollView::touchBegan(touch)) return false;
    began_ = momentOf(touch);
    isFirstMovePending_ = true;
    return true;
}

void MScrollView::touchMoved(const Touch& touch) {
    ScrollView::touchMoved(touch);
    // The flag is used up only once dragging has begun, so earlier small moves do not cost the
    // event.
    if (isDragging() && std::exchange(isFirstMovePending_, false)) dispatchEvent(EVENT_START_SCROLLING);
}

void MScrollView::touchEnded(const Touch& touch) {
    if (!isVisible()) return stopTracking();
    if (!isPaged_) return ScrollView::touchEnded(touch);
    if (!tracks(touch)) return;
    ended_ = momentOf(touch);
    if (isDragging()) end();
    stopTracking();
}

void MScrollView::touchCancelled(const Touch& touch) {
    if (isPaged_) {
        ended_ = momentOf(touch);
        end();
    }
    ScrollView::touchCancelled(touch);
}

bool MScrollView::wheelTurned(Point world, float notches) {
    if (!isPaged_) return ScrollView::wheelTurned(world, notches);
    if (!containsWorldPoint(world)) return false;
    const bool canTurn = notches > 0 ? isCanSwitchToPrePage() : isCanSwitchToNextPage();
    if (canTurn && !isScrolling() && !isTracking()) switchPage(currentPage_ + (notches > 0 ? -1 : 1), true);
    // Over the view the result is true even when no page can turn.
    return true;
}

void MScrollView::onEnter() {
    // A switch that the view's removal cut short would refuse touches for ever.
    if (isScrolling()) switchPage(currentPage_, true);
    ScrollView::onEnter();
}

void MScrollView::didScroll() {
    ScrollView::didScroll();
    dispatchEvent(EVENT_SCROLLING);
    if (!isScrolling() || contentOffset() != getOffset(currentPage_)) return;
    // Lowered before the event, so that a listener may start the next switch without its flag
    // being cleared here.
    isScrolling(false);
    dispatchEvent(EVENT_PAGE_CHANGED);
}
