/*
 * Keeps a clear popup layer and counts it as up only while the screen manager has it open, so one
 * closed elsewhere can be raised again.
 */
#include "Classes/views/props/InputBlocker.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "mlib/ccext/MScreenManager.h"

namespace {

/// Above the popups of the screens, below the alerts of the request layer.
constexpr int BLOCKER_PRIORITY = -150;

}  // namespace

void InputBlocker::raise() {
    if (isUp()) return;
    layer = engine::Layer::create(engine::winSize());
    mlib::MScreenManager::popup(layer, {.modal = false, .color = mlib::MPopupOptions::CLEAR});
    // The container is looked up through the layer, so this follows the popup call.
    if (auto* container = mlib::MPopupContainer::getPopupContainer(layer))
        container->setTouchPriority(BLOCKER_PRIORITY);
}

void InputBlocker::lower() {
    if (layer && mlib::MScreenManager::isOpen(layer)) mlib::MScreenManager::closePopup(layer);
    layer.reset();
}

bool InputBlocker::isUp() const {
    return layer && mlib::MScreenManager::isOpen(layer);
}

void InputBlocker::takeOver(InputBlocker& other) {
    if (isUp()) return;
    // Only the reference moves; the popup stays open, so there is no gap in the blocking. When
    // this one is already up, the other keeps its layer.
    layer = other.layer;
    other.layer.reset();
}
