/*
 * Implements the scene tree: transforms, inherited colour and opacity, child order, life cycle,
 * actions and drawing. A parent owns its children through references, and a child points back with
 * a bare pointer that is cleared when they part. Entering and leaving run from parent to children
 * through `stage_`, which keeps each step from running twice. Hooks may change the tree at any
 * step, so loops that call them walk a copy of the children and check again afterwards.
 * `children_` stays sorted by z order, which drawing relies on.
 */
#include "engine/scene/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr const char* UPDATE_TIMER = "node.update";

// The product is formed as an int, so it cannot overflow, and the division rounds down: 128 with
// 128 gives 64, while 255 leaves the other value as it is.
uint8_t multiply(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(a * b / 255);
}

/// A flat thing turned out of the screen looks squeezed across the axis it turns about.
AffineTransform foreshortening(float turnDegrees, float axisDegrees) {
    // Shrinks lengths along the direction `axisDegrees` by the cosine of the turn and leaves those
    // across it alone. A turn of 60 with axis 0 gives a squeeze of -0.5, so x is halved and y
    // kept.
    const float squeeze = std::cos(toRadians(turnDegrees)) - 1;
    const float x = std::cos(toRadians(axisDegrees));
    const float y = std::sin(toRadians(axisDegrees));
    return {1 + squeeze * x * x, squeeze * x * y, squeeze * x * y, 1 + squeeze * y * y, 0, 0};
}

}  // namespace

Node* Node::create() {
    return make<Node>();
}

Node::Node() = default;

Node::~Node() {
    if (mayHaveTimers_) unscheduleAll();
    // Actions and children may be held elsewhere and outlive this node, so their bare pointers
    // back to it are cleared.
    for (Action* action : actions_) action->target_ = nullptr;
    for (Node* child : children_) child->parent_ = nullptr;
}

std::string Node::className() const {
    const char* mangled = typeid(*this).name();
    // The demangled name is allocated with malloc, hence `free` as its deleter.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : mangled;
    // Searches back from the first `<`, so scopes inside template arguments are not cut at:
    // `engine::Grid<engine::Node>` becomes `Grid<engine::Node>`.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string Node::description() const {
    return name_.empty() ? className() : className() + " '" + name_ + "'";
}

void Node::setPosition(Point position) {
    position_ = position;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
}

Point Node::contentCenter() const {
    return contentSize().center();
}

Point Node::anchorPointInPoints() const {
    const Size size = contentSize();
    return {anchorPoint_.x * size.width, anchorPoint_.y * size.height};
}

AffineTransform Node::nodeToParent() const {
    AffineTransform transform{scaleX_, 0, 0, scaleY_, 0, 0};
    if (rotation_ != 0) {
        const float cos = std::cos(toRadians(rotation_));
        const float sin = std::sin(toRadians(rotation_));
        transform = {scaleX_ * cos, -scaleX_ * sin, scaleY_ * sin, scaleY_ * cos, 0, 0};
    }
    // Applied before scale and rotation, so the turn axis is measured in the node's own space.
    if (turn_ != 0) transform = foreshortening(turn_, turnAxis_).then(transform);

    const Point anchor = anchorPointInPoints();
    const Point movedAnchor = transform.apply(anchor);
    // Normally the anchor lands on the position; when it is ignored, the anchor stays where it
    // would be without scale or rotation. For a 40x20 node at (100, 50), anchored at its centre
    // and scaled by 2, the origin is (60, 30) in the first case and (80, 40) in the second.
    const Point origin = position_ + (ignoresAnchorForPosition_ ? anchor - movedAnchor : -movedAnchor);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

AffineTransform Node::nodeToWorld() const {
    return parent_ ? nodeToParent().then(parent_->nodeToWorld()) : nodeToParent();
}

Point Node::convertToWorldSpace(Point local) const {
    return nodeToWorld().apply(local);
}

Point Node::convertToNodeSpace(Point world) const {
    return nodeToWorld().inverted().apply(world);
}

Point Node::convertToWorldSpaceAR(Point local) const {
    return convertToWorldSpace(local + anchorPointInPoints());
}

Point Node::convertToNodeSpaceAR(Point world) const {
    return convertToNodeSpace(world) - anchorPointInPoints();
}

Rect Node::boundingBox() const {
    return nodeToParent().apply(Rect{0, 0, width(), height()});
}

Rect Node::worldBoundingBox() const {
    return nodeToWorld().apply(Rect{0, 0, width(), height()});
}

bool Node::containsWorldPoint(Point world) const {
    // Tested in the node's own space, so a rotated node is hit by its true shape and not by its
    // bounding box.
    return Rect{0, 0, width(), height()}.contains(convertToNodeSpace(world));
}

bool Node::clipsChildrenAt(Point) const {
    return false;
}

bool Node::isVisibleInTree() const {
    return isVisible_ && (!parent_ || parent_->isVisibleInTree());
}

Color3 Node::displayedColor() const {
    // The tint is inherited step by step and stops at the first parent that does not cascade,
    // whatever lies above it.
    if (!parent_ || !parent_->cascadesColor_) return color_;
    const Color3 tint = parent_->displayedColor();
    return {multiply(color_.r, tint.r), multiply(color_.g, tint.g), multiply(color_.b, tint.b)};
}

uint8_t Node::displayedOpacity() const {
    return parent_ && parent_->cascadesOpacity_ ? multiply(opacity_, parent_->displayedOpacity()) : opacity_;
}

// Returns a copy that holds references, so callers can loop over it while hooks add, remove or
// release children.
std::vector<Ref<Node>> Node::children() const {
    return children_;
}

Node* Node::childByTag(int tag) const {
    // Children carrying `NO_TAG` cannot be looked up, so `removeChildByTag(NO_TAG)` removes
    // nothing.
    if (tag == NO_TAG) return nullptr;
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

// Searches depth first: everything below a child is tried before its next sibling. The node itself
// is not considered.
Node* Node::findByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
        if (Node* found = child->findByName(name)) return found;
    }
    return nullptr;
}

void Node::forEachDescendant(const std::function<void(Node*)>& function) const {
    for (Node* child : children()) {
        // The child's own children are read after this call, so those the function adds to it are
        // visited too.
        function(child);
        child->forEachDescendant(function);
    }
}

bool Node::isDescendantOf(const Node* ancestor) const {
    return parent_ && (parent_ == ancestor || parent_->isDescendantOf(ancestor));
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->tag_);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child || !expect(child != this && !isDescendantOf(child), "A node cannot contain itself")) return;
    // Another node may be the one that holds the children; it then takes over the whole call.
    if (Node* holder = holderFor(child); holder != this) return holder->addChild(child, zOrder, tag);

    const Ref<Node> keepAlive(child);
    // Leaves its old parent without cleanup, so its actions and timers carry on under the new one.
    child->removeFromParent(false);
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(child);
    // Under a parent that is not running, the child waits and enters when the parent does.
    if (isRunning_) {
        child->enter();
        child->finishEntering();
    }
}

void Node::insertChild(Node* child) {
    // Finds the place after children of equal z order, so these keep the order they were added in:
    // adding 0 to 0, 0, 5 puts it third.
    const auto place = std::upper_bound(children_.begin(), children_.end(), child->zOrder_,
                                        [](int zOrder, const Ref<Node>& other) { return zOrder < other->zOrder_; });
    children_.emplace(place, child);
}

void Node::eraseChild(Node* child) {
    std::erase_if(children_, [child](const Ref<Node>& other) { return other.get() == child; });
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    if (Node* holder = holderFor(child); holder != this) return holder->removeChild(child, cleanup);
    if (child->parent_ != this) return;

    // The code that removes a node is often the node's own, and goes on using it.
    keepForFrame(child);
    // The hooks run while the child is still attached, so they can reach its parent.
    child->startLeaving();
    child->exit();
    if (cleanup) child->cleanup();
    if (child->parent_ != this) return;  // an exit hook has moved or removed it already
    child->parent_ = nullptr;
    eraseChild(child);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(childByTag(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    for (Node* child : holderFor(nullptr)->children()) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Ends actions and timers of the whole subtree but leaves the tree as it is.
void Node::cleanup() {
    stopAllActions();
    if (mayHaveTimers_) unscheduleAll();
    for (Node* child : children()) child->cleanup();
}

void Node::setZOrder(int zOrder) {
    zOrder_ = zOrder;
    if (!parent_) return;
    // The parent's reference may be the last one, and erasing drops it before the node is inserted
    // again.
    const Ref<Node> keepAlive(this);
    parent_->eraseChild(this);
    parent_->insertChild(this);
}

void Node::enter() {
    if (stage_ != Stage::Off || (parent_ && !parent_->isRunning_)) return;
    // Set before the hook, so a nested `enter` returns at once.
    stage_ = Stage::Entered;
    onEnter();
    // Makes up for an override that did not call its base: without it the node would not be
    // running and its children would not enter. A node removed by the hook is left alone.
    if (stage_ != Stage::Off && !isRunning_) Node::onEnter();
}

void Node::finishEntering() {
    if (stage_ != Stage::Entered) return;
    stage_ = Stage::Shown;
    onEnterTransitionFinished();
}

void Node::startLeaving() {
    if (stage_ != Stage::Entered && stage_ != Stage::Shown) return;
    stage_ = Stage::Leaving;
    onExitTransitionStart();
}

void Node::exit() {
    if (stage_ == Stage::Off || stage_ == Stage::Exiting) return;
    stage_ = Stage::Exiting;
    onExit();
    // Still running here means that an override did not call its base, so the children have yet to
    // exit.
    if (isRunning_) Node::onExit();
    stage_ = Stage::Off;
}

void Node::tellChildren(void (Node::*step)()) {
    for (Node* child : children())
        if (child->parent_ == this) (child->*step)();
}

void Node::onEnter() {
    if (stage_ == Stage::Off) return;  // the override has removed the node before calling its base
    // Must come before the children are told, since `enter` refuses a child whose parent is not
    // running.
    isRunning_ = true;
    tellChildren(&Node::enter);
}

void Node::onEnterTransitionFinished() {
    tellChildren(&Node::finishEntering);
}

void Node::onExitTransitionStart() {
    tellChildren(&Node::startLeaving);
}

void Node::onExit() {
    // Cleared first, so a child added during the exit hooks is not entered.
    isRunning_ = false;
    tellChildren(&Node::exit);
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // An action already in use is copied, so the one returned may not be the one passed in; keep
    // the returned one for stopping it.
    if (action->target() || action->isAdopted_) action = action->copy();
    const Ref<Action> keepAlive(action);
    action->cancel();  // only an action that cannot be copied is still running here
    action->attach(this);
    actions_.emplace_back(action);
    Scheduler::instance().addAction(action);
    return action;
}

void Node::forgetAction(Action* action) {
    std::erase_if(actions_, [action](const Ref<Action>& other) { return other.get() == action; });
}

void Node::stopAction(Action* action) {
    // An action that runs on another node is left alone.
    if (action && action->target() == this) action->cancel();
}

void Node::stopActionByTag(int tag) {
    stopAction(actionByTag(tag));
}

void Node::stopAllActions() {
    // Loops over a copy, so the loop stays valid if cancelling takes entries out of `actions_`.
    for (Action* action : std::vector(actions_)) action->cancel();
}

Action* Node::actionByTag(int tag) const {
    for (Action* action : actions_)
        if (action->tag() == tag) return action;
    return nullptr;
}

void Node::unschedule(const std::string& key) {
    Scheduler::instance().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return Scheduler::instance().isScheduled(static_cast<const void*>(this), key);
}

void Node::unscheduleAll() {
    Scheduler::instance().unscheduleAll(this);
}

void Node::scheduleUpdate() {
    // The timer captures a bare `this`, so it must be gone before the node is.
    schedule(UPDATE_TIMER, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate() {
    unschedule(UPDATE_TIMER);
}

void Node::visit(Renderer& renderer) {
    if (!isVisible_) return;
    // The caller's transform is put back afterwards; otherwise the next sibling would be drawn in
    // this node's space.
    const AffineTransform parentSpace = renderer.transform();
    renderer.setTransform(nodeToParent().then(parentSpace));
    drawTree(renderer);
    renderer.setTransform(parentSpace);
}

// Draws children of negative z order behind the node and the rest in front: with -1, 0 and 3 the
// order is -1, the node, 0, 3. This depends on `children_` being sorted.
void Node::drawTree(Renderer& renderer) {
    size_t i = 0;
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(renderer);
    draw(renderer);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer);
}

}  // namespace engine
