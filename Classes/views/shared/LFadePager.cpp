/*
 * Fades between pages as a finger swipes sideways. Moves become an offset in pages from `current`,
 * the page last settled on, while `shown` is the one on display and may differ during a swipe. The
 * release adds any flick and passes a final offset to switchContent, which settles on a page and
 * fades it in. `busy` turns away new touches and page turns from the touch's start until then.
 */
#include "Classes/views/shared/LFadePager.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr float FADE_SECONDS = 0.5f;
constexpr float FLICK_SPEED = 1.0f;
constexpr float HALF = 0.5f;
constexpr float OPAQUE = 255;

// The clamp matters for long drags: an offset of 1.5 works out at 510, which does not fit a byte.
std::uint8_t byte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, OPAQUE));
}

}  // namespace

// The current page fades out over the first half of the way and its neighbour fades in over the
// second. Offset 0.25 shows the current page at 127, 0.5 shows it at 0, and 0.75 shows the next
// one at 127.
FadeStep fadeStep(std::size_t current, std::size_t count, float offset) {
    if ((offset > 0 && current + 1 >= count) || (offset < 0 && current == 0)) return {true, current, 255};
    if (offset > HALF) return {false, current + 1, byte((offset - HALF) * OPAQUE / HALF)};
    if (offset < -HALF) return {false, current - 1, byte((-offset - HALF) * OPAQUE / HALF)};
    return {false, current, byte((1 - std::abs(offset) / HALF) * OPAQUE)};
}

// A flick adds one page in its direction, but the result stays within one page of `current`.
// Flicking back from the next page gives 1 - 1 = 0, a return.
float settledOffset(float shownMinusCurrent, float pointsPerMillisecond) {
    float offset = shownMinusCurrent;
    if (std::abs(pointsPerMillisecond) > FLICK_SPEED) offset += pointsPerMillisecond > 0 ? 1 : -1;
    return std::clamp(offset, -1.0f, 1.0f);
}

void LFadePager::setPageOpacity(Node* page, std::uint8_t opacity) {
    page->setOpacity(opacity);
}

void LFadePager::showPage(std::size_t index) {
    if (index >= pageCount()) return;
    if (page) page->removeFromParent();
    page = addPage(index, 255);
    current = shown = index;
    pagesSettled();
}

void LFadePager::turnPage(int direction) {
    if (busy) return;
    switchContent(static_cast<float>(direction), true);
}

Node* LFadePager::addPage(std::size_t index, std::uint8_t opacity) {
    Node* made = makePage(index);
    pageHolder()->addChild(made);
    setPageOpacity(made, opacity);
    pageAdded(made);
    return made;
}

void LFadePager::settle(std::size_t index) {
    shown = current = index;
    busy = false;
    pagesSettled();
}

void LFadePager::switchContent(float offset, bool final) {
    const FadeStep step = fadeStep(current, pageCount(), offset);
    if (step.atEnd) {
        if (final) busy = false;
        return;
    }
    if (!page) return;
    if (shown == step.target) {
        if (!final) return setPageOpacity(page, step.opacity);
        // Only the missing part takes time: from 127 the fade lasts about a quarter of a second.
        const float seconds = (OPAQUE - page->opacity()) / OPAQUE * FADE_SECONDS;
        page->runAction(sequence(call([this] { settle(shown); }), fadeTo(seconds, 255)));
        return;
    }
    if (!final) {
        // The swap comes just past halfway, where both pages are almost transparent.
        page->removeFromParent();
        page = addPage(step.target, step.opacity);
        shown = step.target;
        return;
    }
    // The old page fades out, then the new one fades in and the old one goes.
    Ref<Node> old = page;
    const std::size_t target = step.target;
    const std::uint8_t opacity = step.opacity;
    old->runAction(sequence(call([this, target] { settle(target); }), fadeTo(old->opacity() / OPAQUE * FADE_SECONDS, 0),
                            call([this, target, opacity] {
                                page = addPage(target, 0);
                                page->runAction(fadeTo(opacity / OPAQUE * FADE_SECONDS, opacity));
                            }),
                            removeSelf()));
}

bool LFadePager::pagerTouchBegan(const Touch&) {
    if (busy) return false;
    touchTime = clock::ticks();
    swipeSpeed = 0;
    busy = true;
    return true;
}

void LFadePager::pagerTouchMoved(const Touch& touch) {
    // Dragging left is positive and leads to the next page: 160 points on a width of 640 give
    // 0.25.
    switchContent((touch.startLocation.x - touch.location.x) / director().winSize().width, false);
    const std::int64_t now = clock::ticks();
    const std::int64_t elapsed = now - touchTime;
    // Two moves within one tick would divide by zero.
    if (elapsed == 0) return;
    const float distance = (touch.location - touch.previousLocation).length();
    swipeSpeed = (touch.previousLocation.x > touch.location.x ? distance : -distance) / static_cast<float>(elapsed);
    touchTime = now;
}

void LFadePager::pagerTouchEnded(const Touch&) {
    // Converted before subtracting, because the unsigned indices would wrap when the previous page
    // is shown.
    const float shownMinusCurrent = static_cast<float>(shown) - static_cast<float>(current);
    switchContent(settledOffset(shownMinusCurrent, swipeSpeed), true);
}

void LFadePager::pagerTouchCancelled(const Touch& touch) {
    // Otherwise the page on display is kept and the speed is ignored.
    if (flickOnCancel) return pagerTouchEnded(touch);
    switchContent(static_cast<float>(shown) - static_cast<float>(current), true);
}
