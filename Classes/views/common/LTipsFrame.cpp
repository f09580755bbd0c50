/*
 * Lays out a popup of three strips, title, scrolling area and tail, centred in the view's height.
 * A subclass asks `scrollHeightFor` how tall to make its container, sizes it, and passes both to
 * `frame`. `frame` limits the visible part to `usableHeight`, has `placeStrips` arrange the
 * strips, and then sets up the scroll view. Scrolling events later show or hide the arrow.
 */
#include "Classes/views/common/LTipsFrame.h"

#include "engine/actions/Actions.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MScrollView.h"

using namespace engine::actions;

namespace {

/// Between the frame and the top and bottom of the view, at least.
constexpr float OUTER_MARGIN = 20;
/// Above and below the scrolling area.
constexpr float PADDING = 10;
constexpr float ROOM_BELOW_CONTENT = 5;
constexpr float SHORTEST_AREA = 510;

constexpr float BOB_SECONDS = 0.5f;
constexpr Point BOB{0, 10};

void place(engine::Node* node, Point anchor, Point position) {
    // Without this, a node set to ignore its anchor would not land with that anchor on `position`.
    node->setIgnoresAnchorForPosition(false);
    node->setAnchorPoint(anchor);
    node->setPosition(position);
}

}  // namespace

void LTipsFrame::bind(engine::Bindings& layout) {
    layout.member("layerTitle", layerTitle);
    layout.member("layerTail", layerTail);
    layout.member("layerHolder", layerHolder);
    layout.member("spriteBG", spriteBG);
    layout.member("spriteTipBG", spriteTipBG);
    layout.member("lblTitle", lblTitle);
    layout.member("btnClose", btnClose);
    layout.member("spriteArrow", spriteArrow);
    layout.member("scrollView", scrollView);
    layout.tap("onCloseTapped", this, &LTipsFrame::onCloseTapped);
}

void LTipsFrame::onLoaded() {
    scrollView->setDirection(MScrollView::Direction::Vertical);
    scrollView->addEventListener(MScrollView::EVENT_SCROLLING, this, &LTipsFrame::onScrollViewScrolling);
}

// What remains for the visible area when the frame is at its tallest. In a view 960 high with a
// title of 60 and a tail of 40, that is 960 - 40 - 100 - 20 = 800.
float LTipsFrame::usableHeight() const {
    return height() - 2 * OUTER_MARGIN - layerTitle->height() - layerTail->height() - 2 * PADDING;
}

float LTipsFrame::scrollHeightFor(float contentHeight) const {
    // With 800 usable, content of 300 gets 510 and content of 1000 gets 1005. If less than 510 is
    // usable, short content gets just the usable height, so the minimum alone never makes it
    // scroll.
    return std::max(contentHeight + ROOM_BELOW_CONTENT, std::min(SHORTEST_AREA, usableHeight()));
}

void LTipsFrame::frame(Node* container, float scrollHeight) {
    const bool isLong = scrollHeight > usableHeight();
    const float visibleHeight = std::min(scrollHeight, usableHeight());
    // Must come before the scroll view is placed, as it gives `layerHolder` the size whose centre
    // is used below.
    placeStrips(visibleHeight);

    scrollView->setTouchEnabled(isLong);
    scrollView->setScroll(false);
    scrollView->setViewSize({scrollView->width(), visibleHeight});
    scrollView->setContainer(container);
    place(scrollView, {0.5f, 0.5f}, layerHolder->contentCenter());
    scrollView->scrollToTop();
    if (isLong) bobArrow();
}

void LTipsFrame::placeStrips(float visibleHeight) {
    // Half of the unused height goes above the frame and half below, cut to a whole number. With
    // 800 usable and 510 visible it is 145 + 20 = 165; then 165 + 40 + 530 + 60 + 165 fills the
    // 960.
    const float offset = std::trunc((usableHeight() - visibleHeight) / 2 + OUTER_MARGIN);
    const float middle = width() / 2;
    layerHolder->setContentSize({layerHolder->width(), visibleHeight + 2 * PADDING});
    place(layerTitle, {0.5f, 1}, {middle, height() - offset});
    place(layerTail, {0.5f, 0}, {middle, offset});
    place(layerHolder, {0.5f, 0}, {middle, offset + layerTail->height()});

    spriteTipBG->setPreferredSize(layerHolder->contentSize());
    place(spriteTipBG, {0.5f, 0.5f}, layerHolder->contentCenter());
    spriteBG->setPreferredSize({width(), layerTitle->height() + layerHolder->height() + layerTail->height()});
    place(spriteBG, {0.5f, 0.5f}, contentCenter());
}

void LTipsFrame::bobArrow() {
    // `frame` may run again for a new text; a second endless action would add its moves to the
    // first.
    if (spriteArrow->runningActionCount() > 0) return;
    spriteArrow->runAction(repeatForever(sequence(moveBy(BOB_SECONDS, BOB), moveBy(BOB_SECONDS, -BOB))));
}

void LTipsFrame::onScrollViewScrolling() {
    updateSpriteArrow();
}

void LTipsFrame::updateSpriteArrow() {
    const bool canScroll = scrollView->containerSize().height > scrollView->height();
    // Hidden when everything fits, and once the offset has reached its vertical maximum.
    spriteArrow->setVisible(canScroll && scrollView->contentOffset().y < scrollView->maxContentOffset().y);
}

void LTipsFrame::onCloseTapped() {
    mlib::MScreenManager::closePopup(this);
}
