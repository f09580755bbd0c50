/*
 * Folds a panel by changing one number, its visible height, between a minimum and a maximum.
 * Touches and timed folds both set it through setViewVisibleOffset, and refresh then derives the
 * visible rectangle and places the container and drag bar. A timed fold starts in action, advances
 * in step and settles in finishFolding, with announce telling the listener and the event
 * dispatcher about each phase. Touches steer only while the state is Idle, so a running fold is
 * not disturbed by them.
 */
#include "mlib/ccext/MDragDownView.h"

#include "engine/actions/Action.h"
#include "engine/layout/Loader.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float TAP_TOLERANCE = 5;
/// Drawn above the top edge, so that the panel's frame is not cut.
constexpr float TOP_OVERHANG = 5;
constexpr int DRAG_BAR_Z = 1;

const LayoutLoader<MDragDownView> MDragDownViewLoader;

void anchorAtCorner(Node& node) {
    node.setIgnoresAnchorForPosition(false);
    node.setAnchorPoint({0, 0});
}

}  // namespace

MDragDownView* MDragDownView::create(float width, float minHeight, float maxHeight, Node* container) {
    return make<MDragDownView>(width, minHeight, maxHeight, container);
}

MDragDownView::MDragDownView(float width, float minHeight, float maxHeight, Node* container) {
    setTouchEnabled(true);
    setContainer(container ? container : Layer::create());
    setViewSize(width, minHeight, maxHeight);
}

void MDragDownView::setViewSize(float width, float minHeight, float maxHeight) {
    maxHeight_ = std::max(0.f, maxHeight);
    // The upper limit wins: a minimum of 300 with a maximum of 100 gives 100 for both.
    minHeight_ = std::clamp(minHeight, 0.f, maxHeight_);
    visibleSize_ = {std::max(0.f, width), isShown_ ? maxHeight_ : minHeight_};
    // Qualified because the override in this class would resize the container instead.
    Layer::setContentSize(visibleSize_);
    refresh();
}

void MDragDownView::setViewVisibleOffset(float height) {
    visibleSize_.height = std::clamp(height, minHeight_, maxHeight_);
    refresh();
}

void MDragDownView::setContainer(Node* container) {
    if (container && container != container_) {
        if (container_) container_->removeFromParent();
        // Set before addChild, because holderFor recognises the container by this field and sends
        // other children into it.
        container_ = container;
        addChild(container, 0);
    }
    refresh();
}

void MDragDownView::setDragBar(Node* dragBar) {
    if (!dragBar) return;
    if (dragBar_) dragBar_->removeFromParent();
    dragBar_ = dragBar;
    addChild(dragBar, DRAG_BAR_Z);
    refresh();
}

void MDragDownView::addChild(Node* child) {
    if (child) addChild(child, child->zOrder());
}

void MDragDownView::addChild(Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->tag());
}

void MDragDownView::addChild(Node* child, int zOrder, int tag) {
    if (!child) return;
    anchorAtCorner(*child);
    Layer::addChild(child, zOrder, tag);
}

Node* MDragDownView::holderFor(const Node* child) {
    return child == container_ ? this : container_.get();
}

Size MDragDownView::contentSize() const {
    return container_ ? container_->contentSize() : Layer::contentSize();
}

void MDragDownView::setContentSize(Size size) {
    container_->setContentSize(size);
}

void MDragDownView::refresh() {
    updateRect();
    adjustContainer();
    adjustDragBar();
}

void MDragDownView::updateRect() {
    // The top edge stays at maxHeight_ while the lower one moves: with a maximum of 200 and 50
    // visible, the rectangle runs from y 150 to 200.
    visibleRect_ = {Point(0, maxHeight_ - visibleSize_.height), visibleSize_};
    if (!dragBar_) return;
    const Size bar = dragBar_->boundingBox().size;
    // The bar's touch area never exceeds the visible part, even when the bar itself is larger.
    const Size shown(std::min(bar.width, visibleSize_.width), std::min(bar.height, visibleSize_.height));
    dragBarRect_ = {Point(visibleRect_.midX() - shown.width / 2, visibleRect_.minY()), shown};
}

void MDragDownView::adjustContainer() {
    anchorAtCorner(*container_);
    container_->setPosition(0, 0);
}

void MDragDownView::adjustDragBar() {
    if (!dragBar_) return;
    anchorAtCorner(*dragBar_);
    dragBar_->setPosition(dragBarRect_.origin);
}

void MDragDownView::action(bool show, float duration) {
    isShown_ = show;
    duration_ = duration;
    elapsed_ = 0;
    announce(show ? State::ShowBegin : State::HideBegin, show ? EVENT_SHOW_BEGIN : EVENT_HIDE_BEGIN);
    // Without a duration the fold ends within this call; listeners still get the begin and end
    // phases, but none in between.
    if (duration <= 0) return finishFolding();
    state_ = show ? State::Showing : State::Hiding;
    // Starts from the present height, so a fold reversed halfway goes back without a jump.
    startHeight_ = visibleSize_.height;
}

void MDragDownView::step(float seconds) {
    if (state_ != State::Showing && state_ != State::Hiding) return;
    elapsed_ += seconds;
    const float goal = isShown_ ? maxHeight_ : minHeight_;
    // Also ends at once when the panel already stands at its goal, whatever time is left.
    if (elapsed_ >= duration_ - TIME_TOLERANCE || startHeight_ == goal) return finishFolding();
    // From 20 to 200 in 0.5 seconds, the height after 0.25 seconds is 110.
    setViewVisibleOffset(std::lerp(startHeight_, goal, elapsed_ / duration_));
    announce(state_, isShown_ ? EVENT_SHOW_DOING : EVENT_HIDE_DOING);
}

void MDragDownView::finishFolding() {
    const State ended = isShown_ ? State::ShowEnd : State::HideEnd;
    setViewVisibleOffset(isShown_ ? maxHeight_ : minHeight_);
    announce(ended, isShown_ ? EVENT_SHOW_END : EVENT_HIDE_END);
    // Unless a listener has started the next fold.
    if (state_ == ended) state_ = State::Idle;
}

void MDragDownView::announce(State state, const char* event) {
    state_ = state;
    if (listener()) listener()->dragDownViewAction(this);
    if (event) dispatchEvent(event);
}

bool MDragDownView::touchBegan(const Touch& touch) {
    refresh();
    const Point local = convertToNodeSpace(touch.location);
    if (!visibleRect_.contains(local)) return false;
    // A touch elsewhere on the visible part, or during a fold, is still claimed but moves nothing.
    isTouchSteering_ = state_ == State::Idle && (!dragBar_ || dragBarRect_.contains(local));
    if (isTouchSteering_) startHeight_ = visibleSize_.height;
    return true;
}

void MDragDownView::touchMoved(const Touch& touch) {
    if (isTouchSteering_ && state_ == State::Idle) adjustByTouch(touch);
}

void MDragDownView::adjustByTouch(const Touch& touch) {
    // Downward travel is negative and makes the panel taller: from a height of 20, a travel of -60
    // gives 80.
    setViewVisibleOffset(startHeight_ - touch.travel().y);
    announce(State::Dragging, nullptr);
    // Back to Idle at once, since touchMoved and touchEnded act only in that state.
    state_ = State::Idle;
}

void MDragDownView::touchEnded(const Touch& touch) {
    if (!isTouchSteering_ || state_ != State::Idle) return;
    const bool isTap = touch.travel().length() < TAP_TOLERANCE;
    // A tap toggles the panel; a drag completes in its own direction, opening when it went down,
    // however short the distance.
    action(isTap ? !isShown_ : touch.travel().y < 0, defaultDuration_);
}

void MDragDownView::touchCancelled(const Touch&) {
    // Undoes a partial drag by snapping back to the side on which the panel last settled.
    if (state_ == State::Idle) action(isShown_, 0);
}

bool MDragDownView::clipsChildrenAt(Point world) const {
    return !visibleRect_.contains(convertToNodeSpace(world));
}

void MDragDownView::onEnter() {
    refresh();
    schedule(&MDragDownView::step);
    Layer::onEnter();
}

void MDragDownView::drawTree(Renderer& renderer) {
    // Picks up a container or drag bar whose size or position was changed since the last frame.
    refresh();
    renderer.pushScissor({visibleRect_.origin, Size(visibleSize_.width, visibleSize_.height + TOP_OVERHANG)});
    Layer::drawTree(renderer);
    renderer.popScissor();
}
