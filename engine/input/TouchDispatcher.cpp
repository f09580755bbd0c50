/*
 * Decides at touch-down which layers follow a finger, then sends them the rest of that touch.
 * began() asks the layers under the point and stores a claim for each that accepts; moved(),
 * ended() and cancelled() go through deliver(), which reads those claims and not the scene. A
 * scroller that starts to drag calls takeOver() to withdraw the claims of the layers inside it.
 * Claims hold layers weakly, and callbacks may change claims and fingers at any point, so nothing
 * found before a callback is relied on after it.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/input/Ime.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

void collectReceivers(Node* node, Point location, std::vector<Ref<Layer>>& receivers) {
    if (!node->isVisible()) return;
    if (node->childCount() > 0 && !node->clipsChildrenAt(location)) {
        const auto children = node->children();
        // Later siblings come first and the node itself after its children, which gives front to
        // back.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            collectReceivers(*child, location, receivers);
    }
    auto* layer = dynamic_cast<Layer*>(node);
    if (layer && layer->isTouchEnabled()) receivers.emplace_back(layer);
}

/// Who is asked about a touch at `location`, in order. Changes made while they are asked apply to the next touch.
std::vector<Ref<Layer>> receiversAt(Point location) {
    std::vector<Ref<Layer>> receivers;
    if (Scene* scene = director().runningScene()) collectReceivers(scene, location, receivers);
    // The sort has to be stable: among equal priorities the front-to-back order must survive.
    std::stable_sort(receivers.begin(), receivers.end(),
                     [](const Ref<Layer>& a, const Ref<Layer>& b) { return a->touchPriority() < b->touchPriority(); });
    return receivers;
}

// Asked again just before each call, because a layer called earlier may have removed, disabled or
// hidden this one.
bool canReceive(const Layer& layer) {
    return layer.isRunning() && layer.isTouchEnabled() && layer.isVisibleInTree();
}

bool mayDragFrom(const Layer& scroller, const Layer& inner) {
    return scroller.isScroller() && inner.yieldsToScrolling() && scroller.scrollsFrom(inner);
}

}  // namespace

TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

TouchDispatcher& TouchDispatcher::instance() {
    // Allocated and not deleted, so it outlasts the destructors of other statics.
    static auto* dispatcher = new TouchDispatcher;
    return *dispatcher;
}

void TouchDispatcher::began(Point location, int id) {
    // If this id is still down, its old claimants hear a cancel before the new touch starts. For
    // an unknown id this does nothing.
    cancelled(id);
    if (ime::isActive() && !ime::focused()->keepsFocusAt(location)) ime::blur();
    lastClaimants_.clear();
    lastSwallower_ = nullptr;

    Touch touch{.id = id, .location = location, .previousLocation = location, .startLocation = location};
    std::vector<Claim> claims;
    const Layer* swallower = nullptr;
    for (Layer* layer : receiversAt(location)) {
        // Once a layer has swallowed the touch, just the scrollers that may drag from it are still
        // asked, and they see isDragOnly set.
        if (!canReceive(*layer) || (swallower && !mayDragFrom(*layer, *swallower))) continue;
        touch.isDragOnly = swallower != nullptr;
        if (!layer->touchBegan(touch)) continue;
        claims.push_back({Weak<Layer>(layer), touch.isDragOnly});
        // Drag-only claims stay out of lastClaimants_, which ends with the swallower.
        if (swallower) continue;
        lastClaimants_.emplace_back(layer);
        if (layer->swallowsTouches()) swallower = lastSwallower_ = layer;
    }

    // Scrollers hear the rest last, whatever their priority: a row's button acts before its table does.
    std::stable_partition(claims.begin(), claims.end(), [](const Claim& claim) {
        const Layer* layer = claim.layer;
        return !layer || !layer->isScroller();
    });
    // The finger is entered after everyone was asked, so a takeOver() for it from within
    // touchBegan() finds no claims to withdraw.
    fingers_[id] = {touch, std::move(claims)};
}

void TouchDispatcher::moved(Point location, int id) {
    const auto finger = fingers_.find(id);
    if (finger == fingers_.end()) return;
    Touch& touch = finger->second.touch;
    // The exchange stores the new location and hands back the old one: a move from (10, 10) to
    // (10, 14) makes delta() (0, 4).
    touch.previousLocation = std::exchange(touch.location, location);
    deliver(id, &Layer::touchMoved, false);
}

void TouchDispatcher::ended(Point location, int id) {
    const auto finger = fingers_.find(id);
    if (finger == fingers_.end()) return;
    Touch& touch = finger->second.touch;
    touch.previousLocation = std::exchange(touch.location, location);
    deliver(id, &Layer::touchEnded, true);
}

void TouchDispatcher::cancelled(int id) {
    deliver(id, &Layer::touchCancelled, true);
}

// The first finger is looked up afresh each time, since a callback may remove others as well.
void TouchDispatcher::cancelAll() {
    while (!fingers_.empty()) cancelled(fingers_.begin()->first);
}

void TouchDispatcher::deliver(int id, void (Layer::*callback)(const Touch&), bool isLast) {
    // The finger is looked up anew for each claim, since any callback may end the touch or withdraw a claim.
    for (size_t i = 0;; ++i) {
        const auto finger = fingers_.find(id);
        if (finger == fingers_.end()) return;
        if (i >= finger->second.claims.size()) break;

        Claim& claim = finger->second.claims[i];
        // The strong reference keeps the layer alive through its own callback, even if that
        // removes it from the scene.
        const Ref<Layer> layer(claim.layer.get());
        if (!layer) continue;
        Touch touch = finger->second.touch;
        touch.isDragOnly = claim.isDragOnly;
        // A layer that was disabled since gets touchCancelled() in place of the callback; one that
        // no longer runs hears nothing. Visibility is not tested here.
        const bool isLost = !layer->isRunning() || !layer->isTouchEnabled();
        // Cleared before the call, so that a cancel or takeOver() made from within it cannot reach
        // this layer a second time.
        if (isLast || isLost) claim.layer = nullptr;

        if (!isLost)
            (layer.get()->*callback)(touch);
        else if (layer->isRunning())
            layer->touchCancelled(touch);
    }
    if (isLast) fingers_.erase(id);
}

void TouchDispatcher::takeOver(const Layer* scroller, int id) {
    const auto finger = fingers_.find(id);
    if (finger == fingers_.end()) return;
    const Touch touch = finger->second.touch;
    // All claims are withdrawn before the first loser is told, because touchCancelled() may change
    // fingers_ and with it the claims being walked. The Refs keep the losers alive meanwhile.
    std::vector<Ref<Layer>> losers;
    for (Claim& claim : finger->second.claims) {
        Layer* layer = claim.layer;
        if (!layer || !mayDragFrom(*scroller, *layer)) continue;
        losers.emplace_back(layer);
        claim.layer = nullptr;
    }
    for (Layer* layer : losers) layer->touchCancelled(touch);
}

void TouchDispatcher::wheel(Point location, float notches) {
    // The first layer whose wheelTurned() returns true ends the search.
    for (Layer* layer : receiversAt(location))
        if (canReceive(*layer) && layer->wheelTurned(location, notches)) return;
}

std::vector<Layer*> TouchDispatcher::lastClaimants() const {
    std::vector<Layer*> layers;
    for (Layer* layer : lastClaimants_)
        if (layer) layers.push_back(layer);
    return layers;
}

Layer* TouchDispatcher::lastClaimant() const {
    // The reference is weak: when the swallower is gone, the first surviving claimant is the
    // answer.
    if (Layer* swallower = lastSwallower_) return swallower;
    const auto layers = lastClaimants();
    return layers.empty() ? nullptr : layers.front();
}

}  // namespace engine
