#include "mlib/ccext/MScreenManager.h"

#include <algorithm>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mlib/c++/MLogger.h"

using namespace engine;
using namespace engine::actions;

namespace mlib {
namespace {

constexpr int FIRST_PRIORITY = -10;
/// One for the container and one for its content.
constexpr int PRIORITIES_PER_POPUP = 2;
constexpr float SCALE_IN_SECONDS = 0.5f;
constexpr float SCALE_IN_PERIOD = 1;

/// Oldest first. Never destroyed: its nodes must not outlive the engine's own statics.
Array<MPopupContainer>& openPopups() {
    static auto* popups = new Array<MPopupContainer>;
    return *popups;
}

Point centeredPosition(const Node& node) {
    const Point corner = winSize().center() - node.contentCenter();
    return node.ignoresAnchorForPosition() ? corner : corner + node.anchorPointInPoints();
}

/// The layers that lie on the scene outside the stack and take touches before it, with their priorities. Never
/// destroyed, as the stack.
struct Overlay {
    Weak<Node> node;
    int priority = 0;
};
std::vector<Overlay>& overlays() {
    static auto* standing = new std::vector<Overlay>;
    return *standing;
}

/// The next popup takes touches before the newest one and before every overlay that stands, so that nothing opened
/// later can lie out of reach beneath one.
int nextPriority() {
    const MPopupContainer* newest = openPopups().last();
    int priority = newest ? newest->priority() - PRIORITIES_PER_POPUP : FIRST_PRIORITY;
    std::erase_if(overlays(), [](const Overlay& overlay) { return !overlay.node || !overlay.node->parent(); });
    for (const Overlay& overlay : overlays()) priority = std::min(priority, overlay.priority - PRIORITIES_PER_POPUP);
    return priority;
}

}  // namespace

MPopupContainer* MPopupContainer::createContainer(Node* content, bool modal, Color4 color) {
    auto* container = make<MPopupContainer>();
    container->setFill(modal ? color : MPopupOptions::CLEAR);
    container->setIgnoresAnchorForPosition(false);
    container->setAnchorPoint({0, 0});
    container->setTouchEnabled(true);
    container->modal(modal);
    container->content(content);

    // The opening animation scales this layer, so the content's own scale and anchor stay its own.
    Layer* holder = Layer::create();
    holder->addChild(content);
    container->addChild(holder);
    return container;
}

MPopupContainer* MPopupContainer::getPopupContainer(Node* content) {
    return content && content->parent() ? cast<MPopupContainer>(content->parent()->parent()) : nullptr;
}

bool MPopupContainer::touchBegan(const Touch& touch) {
    const bool isInside = isOnContent(touch.location);
    if (!isInside && closeOnTouchOutside()) MScreenManager::closePopup(content());
    return isInside || modal();
}

bool MPopupContainer::isOnContent(Point world) const {
    if (!content()) return false;
    const Point point = parent()->convertToNodeSpace(world);
    const Rect box = content()->boundingBox();
    return box.contains(point) && point.x < box.maxX() && point.y < box.maxY();
}

void MPopupContainer::scaleIn() {
    Node* holder = content()->parent();
    holder->setScale(0);
    holder->runAction(sequence(easeElasticOut(scaleTo(SCALE_IN_SECONDS, 1), SCALE_IN_PERIOD),
                               call([this] { dispatchEvent(EVENT_POPUP_ANIMATION_END); })));
}

void MPopupContainer::close() {
    // A listener may well close this popup again, or all of them.
    if (std::exchange(isClosing_, true)) return;
    keepForFrame(this);
    dispatchEvent(EVENT_POPUP_CLOSED);
    removeFromParent();
    openPopups().remove(this);
}

void MScreenManager::popup(Node* node, const MPopupOptions& options) {
    if (node) popup(node, centeredPosition(*node), options);
}

void MScreenManager::popup(Node* node, Point position, const MPopupOptions& options) {
    Scene* scene = director().targetScene();
    if (!node || !scene) return;
    // Moving the node out of an open popup would leave that one's backdrop behind for good.
    if (isOpen(node)) closePopup(node);

    node->setPosition(position);
    auto* container = MPopupContainer::createContainer(node, options.modal, options.color);
    container->closeOnTouchOutside(options.closeOnTouchOutside);
    container->keepOnCloseAll(options.keepOnCloseAll);
    container->priority(nextPriority());
    container->setTouchPriority(container->priority());
    container->setContentSize(scene->contentSize());
    openPopups().add(container);

    if (options.effect != NO_SOUND) play_sound(options.effect);
    scene->addChild(container);
    refreshPriorityForPopup(node);

    if (options.animated) container->scaleIn();
    if (options.autoCloseDelay != 0) node->runAction(sequence(delay(options.autoCloseDelay), call(closePopup)));
}

void MScreenManager::popupWithAnimation(Node* node, MPopupOptions options) {
    options.animated = true;
    popup(node, options);
}

void MScreenManager::popupWithBgColor(Node* node, Color4 color, bool keepOnCloseAll) {
    popup(node, {.color = color, .keepOnCloseAll = keepOnCloseAll});
}

void MScreenManager::closePopup(Node* node) {
    keepForFrame(node);
    if (isOpen(node))
        MPopupContainer::getPopupContainer(node)->close();
    else
        logWarning("popup is not found!" + (node ? node->description() : ""));
}

void MScreenManager::closeAllPopups() {
    for (MPopupContainer* container : openPopups().copy()) {
        if (!container->keepOnCloseAll()) container->close();
    }
}

void MScreenManager::closeLastPopup() {
    MPopupContainer* newest = openPopups().last();
    if (newest && !newest->keepOnCloseAll()) newest->close();
}

bool MScreenManager::isOpen(Node* node) {
    return openPopups().contains(MPopupContainer::getPopupContainer(node));
}

bool MScreenManager::isAllPopupsClosed() {
    return openPopups().empty();
}

int MScreenManager::placeOverlay(Node* overlay, int priority) {
    priority = std::min(priority, nextPriority());
    overlays().push_back({overlay, priority});
    return priority;
}

void MScreenManager::setTouchPriorityForAllChildren(Node* node, int priority) {
    if (!node) return;
    if (auto* layer = cast<Layer>(node)) layer->setTouchPriority(priority);
    for (Node* child : node->children()) setTouchPriorityForAllChildren(child, priority);
}

void MScreenManager::refreshPriorityForPopup(Node* node) {
    if (const auto* container = MPopupContainer::getPopupContainer(node))
        setTouchPriorityForAllChildren(node, container->priority() - 1);
}

}  // namespace mlib
