/*
 * Scrolls a container node within a fixed view, by finger, by wheel or from code. The container's
 * position is the content offset, and changes of it while scrolling go through moveTo(), which
 * tells the delegate. A touch is tracked until it has travelled far enough to be a drag; on
 * release, the measured velocity feeds a glide, or the content springs back to its limits. The
 * animation and the glide run on separate timers, and stopScrolling() ends both so that they don't
 * fight over the position.
 */
#include "engine/controls/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr const char* ANIMATION_TIMER = "scroll.animation";
constexpr const char* GLIDE_TIMER = "scroll.glide";
constexpr const char* VELOCITY_TIMER = "scroll.velocity";

constexpr Size DEFAULT_VIEW_SIZE{200, 200};
constexpr float ANIMATION_SECONDS = 0.15f;
constexpr float WHEEL_STEP = 80;
/// The share of the finger's movement that content pulled beyond its end follows.
constexpr float RUBBER_BAND = 0.4f;
/// The finger's speed is averaged over about this long.
constexpr float VELOCITY_MEMORY_SECONDS = 0.05f;
/// A glide's speed decays at these rates per second, within and beyond the limits.
constexpr float GLIDE_FRICTION = 3;
constexpr float OVERSHOOT_FRICTION = 30;
/// In points per second.
constexpr float RESTING_SPEED = 30;
constexpr float TOP_SPEED = 5000;

}  // namespace

ScrollView* ScrollView::create() {
    return make<ScrollView>();
}

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    return make<ScrollView>(viewSize, container);
}

ScrollView::ScrollView() : ScrollView(DEFAULT_VIEW_SIZE) {}

ScrollView::ScrollView(Size viewSize, Node* container) {
    setContentSize(viewSize);
    setTouchEnabled(true);
    // Touches also reach what lies in the container; touchMoved() takes one over once it has
    // become a drag.
    setSwallowsTouches(false);
    installContainer(container ? container : Layer::create(viewSize));
}

void ScrollView::setContainer(Node* container) {
    if (container && container != container_) installContainer(container);
}

void ScrollView::installContainer(Node* container) {
    stopScrolling();
    // Leaving its old parent may drop the last reference to the node, so one is held until it is
    // added here.
    const Ref<Node> keepAlive(container);
    container->removeFromParent(false);
    removeChild(container_);
    // Assigned before addChild(), because holderFor() knows the container by comparing with this
    // field and would take the new node for ordinary content.
    container_ = container;
    container->setIgnoresAnchorForPosition(false);
    // With the anchor in the corner, the position is the offset itself and scaling grows the
    // content away from that corner, as minContentOffset() assumes.
    container->setAnchorPoint({0, 0});
    container->setPosition(0, 0);
    addChild(container);
}

Node* ScrollView::holderFor(const Node* child) {
    return child == container_ ? this : container_.get();
}

// The offset at which the content's far edge meets the view's: content 500 high at scale 1 in a
// view of 200 gives -300. It is positive when the content is smaller than the view.
Point ScrollView::minContentOffset() const {
    const Size content = containerSize();
    return {width() - content.width * container_->scaleX(), height() - content.height * container_->scaleY()};
}

Point ScrollView::clampOffset(Point offset) const {
    const Point min = minContentOffset();
    const Point max = maxContentOffset();
    // The order of the limits matters when the content is smaller than the view, where min exceeds
    // max. The x axis then settles on max and the y axis on min, which is the top: content 150
    // high in a view of 200 rests at y = 50.
    const Point limited(std::min(std::max(offset.x, min.x), max.x), std::max(std::min(offset.y, max.y), min.y));
    return {direction_ == Direction::Vertical ? offset.x : limited.x,
            direction_ == Direction::Horizontal ? offset.y : limited.y};
}

Point ScrollView::alongDirection(Point vector) const {
    return {direction_ == Direction::Horizontal || direction_ == Direction::Both ? vector.x : 0,
            direction_ == Direction::Vertical || direction_ == Direction::Both ? vector.y : 0};
}

Point ScrollView::overshoot(Point offset) const {
    return alongDirection(offset - clampOffset(offset));
}

// Only an immediate move without bouncing is clamped; an animated one goes to the very offset
// given, even beyond the limits.
void ScrollView::setContentOffset(Point offset, bool animated) {
    if (animated) return setContentOffsetInDuration(offset, ANIMATION_SECONDS);
    stopScrolling();
    moveTo(bounces_ ? offset : clampOffset(offset));
}

void ScrollView::setContentOffsetInDuration(Point offset, float seconds) {
    stopScrolling();
    schedule(ANIMATION_TIMER, [this, from = contentOffset(), offset, seconds, elapsed = 0.f](float step) mutable {
        elapsed += step;
        // A duration of zero ends here on the first step, before the division below.
        if (elapsed >= seconds - TIME_TOLERANCE) {
            // Unscheduled before the last move, since the delegate that it calls may start a new
            // animation under the same name.
            unschedule(ANIMATION_TIMER);
            return moveTo(offset);
        }
        // The way left shrinks with the square of the time left, so the motion starts fast and
        // slows down. From 0 to -100, half the time leaves a quarter of the way, at -75.
        const float remaining = 1 - elapsed / seconds;
        moveTo(offset + (from - offset) * (remaining * remaining));
    });
}

void ScrollView::scrollToTop(bool animated) {
    setContentOffset({contentOffset().x, minContentOffset().y}, animated);
}

void ScrollView::stopScrolling() {
    unschedule(ANIMATION_TIMER);
    unschedule(GLIDE_TIMER);
}

void ScrollView::moveTo(Point offset) {
    container_->setPosition(offset);
    didScroll();
}

void ScrollView::didScroll() {
    if (ScrollViewDelegate* listener = delegate()) listener->scrollViewDidScroll(this);
}

bool ScrollView::touchBegan(const Touch& touch) {
    const bool isOtherFinger = isTracking() && !tracks(touch);
    if (isOtherFinger || !isVisibleInTree() || !containsWorldPoint(touch.location)) return false;
    touchId_ = touch.id;
    isDragging_ = false;
    // A touch halts a glide at once, while an animation runs on until the finger really drags.
    unschedule(GLIDE_TIMER);
    velocity_ = draggedThisFrame_ = {};
    schedule(VELOCITY_TIMER, [this](float seconds) { measureVelocity(seconds); });
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    if (!tracks(touch)) return;
    // The first step of a drag is measured from where the finger came down, so the distance spent
    // on reaching the threshold is not lost.
    const Point from = isDragging_ ? touch.previousLocation : touch.startLocation;
    if (!isDragging_) {
        // Travel across the scrolling direction doesn't count, so a sideways swipe never starts a
        // drag in a vertical view.
        if (alongDirection(touch.travel()).length() < DRAG_THRESHOLD) return;
        isDragging_ = true;
        stopScrolling();
        TouchDispatcher::instance().takeOver(this, touch.id);
    }
    drag(alongDirection(convertToNodeSpace(touch.location) - convertToNodeSpace(from)));
}

void ScrollView::drag(Point movement) {
    draggedThisFrame_ += movement;
    // The finger's pull is recovered from the stretch shown, so that it retraces the same way back.
    const Point stretch = overshoot(contentOffset());
    // Content shown 20 beyond its end stands for a pull of 20 / 0.4 = 50. Another 10 make it 60,
    // of which 24 are shown.
    const Point pulled = contentOffset() - stretch + stretch / RUBBER_BAND + movement;
    moveTo(bounces_ ? pulled - overshoot(pulled) * (1 - RUBBER_BAND) : clampOffset(pulled));
}

void ScrollView::measureVelocity(float seconds) {
    // Without elapsed time there is no speed to compute; the movement stays counted for the next
    // step.
    if (seconds <= 0) return;
    const float weight = std::min(1.f, seconds / VELOCITY_MEMORY_SECONDS);
    // A step of 0.01 s has weight 0.2, so 10 points dragged in it (1000 per second) raise a speed
    // of 0 to 200. The count is emptied each time, so a finger that rests before letting go lets
    // the speed fall.
    velocity_ += (std::exchange(draggedThisFrame_, {}) / seconds - velocity_) * weight;
    if (velocity_.length() > TOP_SPEED) velocity_ = velocity_ * (TOP_SPEED / velocity_.length());
}

void ScrollView::touchEnded(const Touch& touch) {
    if (!tracks(touch)) return;
    // Read before stopTracking(), which clears isDragging_. The velocity is left as it is for
    // glide() to use.
    const bool isThrown = isDragging_ && velocity_.length() > RESTING_SPEED;
    stopTracking();
    if (isThrown)
        schedule(GLIDE_TIMER, [this](float seconds) { glide(seconds); });
    else
        bounceBack();
}

void ScrollView::touchCancelled(const Touch& touch) {
    if (!tracks(touch)) return;
    stopTracking();
    bounceBack();
}

void ScrollView::stopTracking() {
    touchId_.reset();
    isDragging_ = false;
    unschedule(VELOCITY_TIMER);
}

void ScrollView::glide(float seconds) {
    const bool isBeyondEnd = overshoot(contentOffset()) != Point{};
    const float friction = isBeyondEnd ? OVERSHOOT_FRICTION : GLIDE_FRICTION;
    const float decay = std::exp(-friction * seconds);
    // The exact distance for a speed that decays throughout the step, so a glide's length hardly
    // depends on the frame rate. Slowing from 900 to 30 within the limits covers (900 - 30) / 3 =
    // 290 points.
    const Point next = contentOffset() + velocity_ * ((1 - decay) / friction);
    velocity_ = velocity_ * decay;
    const bool isResting = velocity_.length() < RESTING_SPEED || (isBeyondEnd && !bounces_);
    if (isResting) unschedule(GLIDE_TIMER);
    moveTo(bounces_ ? next : clampOffset(next));
    if (isResting) bounceBack();
}

void ScrollView::bounceBack() {
    // An animation that is already running, perhaps started by the delegate during the last move,
    // is not replaced.
    if (overshoot(contentOffset()) != Point{} && !isScheduled(ANIMATION_TIMER))
        setContentOffset(clampOffset(contentOffset()), true);
}

bool ScrollView::wheelTurned(Point world, float notches) {
    if (direction_ == Direction::None || !containsWorldPoint(world)) return false;
    const float distance = notches * WHEEL_STEP;
    const Point min = minContentOffset();
    // In a view that scrolls both ways, the wheel moves the content sideways only if its height
    // already fits.
    const bool isSideways = direction_ == Direction::Horizontal || (direction_ == Direction::Both && min.y >= 0);
    const bool fits = isSideways ? min.x >= 0 : min.y >= 0;
    // False says that the turn was not used. While a finger is tracked, the turn counts as used
    // but moves nothing.
    if (fits) return false;
    if (!isTracking())
        setContentOffset(clampOffset(contentOffset() + (isSideways ? Point(distance, 0) : Point(0, -distance))));
    return true;
}

bool ScrollView::clipsChildrenAt(Point world) const {
    return clipsToBounds_ && !containsWorldPoint(world);
}

void ScrollView::onExit() {
    // The end of the touch may not arrive once the view has left the scene, and a finger still
    // remembered would make touchBegan() refuse others.
    stopTracking();
    Layer::onExit();
}

void ScrollView::drawTree(Renderer& renderer) {
    if (!clipsToBounds_) return Layer::drawTree(renderer);
    renderer.pushScissor({{}, viewSize()});
    Layer::drawTree(renderer);
    // Must match the push above, or what is drawn after this view would be clipped to it as well.
    renderer.popScissor();
}

}  // namespace engine
