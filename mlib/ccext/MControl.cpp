/*
 * Turns the touches on a control into events, moves the control when it may be dragged, and shows
 * its tooltip. The tooltip hangs on the same events: setting one registers the control as a
 * listener on itself, for taps or for press and release. The handlers then open and close it
 * through the screen manager, and for a place beside the control they ask the listener, if there
 * is one, how to align it.
 */
#include "mlib/ccext/MControl.h"

#include "engine/layout/Loader.h"
#include "engine/scene/Director.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;

namespace mlib {
namespace {

constexpr float DRAG_THRESHOLD = 5;
constexpr float TOOLTIP_GAP = 12;
constexpr float TAPPED_TOOLTIP_SECONDS = 2;

const LayoutLoader<MControl> MControlLoader;

// Left and Right line up the edges: for a control from x 10 to 50 and a tooltip 100 wide, Left
// gives the centre 60, so the tooltip spans 10 to 110.
float tooltipCenterX(const MToolTipPlacement& placement, const Rect& control) {
    switch (placement.position) {
        case MToolTipPosition::Left: return control.minX() + placement.size.width / 2;
        case MToolTipPosition::Right: return control.maxX() - placement.size.width / 2;
        case MToolTipPosition::Center: return control.midX();
        default: return winSize().width / 2;
    }
}

}  // namespace

MToolTipPlacement MControlListener::onPrepareShowToolTip(MControl* control) {
    if (!control->tooltip()) return {};
    const Size size = control->tooltip()->contentSize();
    const float left = control->worldBoundingBox().midX() - size.width / 2;
    const Rect screen(director().visibleOrigin(), director().visibleSize());
    // The left edge is tested first, so a tooltip that would stick out on both sides is aligned
    // left.
    if (left < screen.minX()) return {MToolTipPosition::Left, size};
    if (left + size.width > screen.maxX()) return {MToolTipPosition::Right, size};
    return {MToolTipPosition::Center, size};
}

MControl::~MControl() {
    closeTooltip();
}

bool MControl::touchBegan(const Touch& touch) {
    if (!acceptsTouch(touch)) return false;
    dispatchEvent(EVENT_TOUCH_BEGAN);
    if (isDragable()) {
        // Lifted one step above its present order while held; touchEnded and touchCancelled put
        // the saved order back.
        savedZOrder_ = zOrder();
        setZOrder(savedZOrder_ + 1);
        dragging_ = false;
    }
    return true;
}

void MControl::touchMoved(const Touch& touch) {
    if (!isDragable() || (!dragging_ && touch.travel().length() <= DRAG_THRESHOLD)) return;
    // The first move past the threshold counts from where the touch began, so the distance held
    // back is not lost: after 4 and then 7 units the control moves 7, not 3.
    const Point from = std::exchange(dragging_, true) ? touch.previousLocation : touch.startLocation;
    // Measured in the parent, so that the control stays under the finger inside a scaled panel.
    setPosition(position() + parent()->convertToNodeSpace(touch.location) - parent()->convertToNodeSpace(from));
    dispatchEvent(EVENT_MOVED);
}

void MControl::touchEnded(const Touch& touch) {
    // Sent before the drop or tap, so a press-and-hold tooltip is closed by the time those
    // listeners run.
    dispatchEvent(EVENT_TOUCH_ENDED);
    if (isDragable()) setZOrder(savedZOrder_);
    if (isDragable() && dragging_)
        dispatchEvent(EVENT_DROPPED);
    else if (isTouchInside(touch))
        dispatchEvent(EVENT_TAPPED);
}

void MControl::touchCancelled(const Touch&) {
    if (isDragable()) {
        setZOrder(savedZOrder_);
        if (dragging_) dispatchEvent(EVENT_DROPPED);
    }
    dispatchEvent(EVENT_TOUCH_ENDED);
}

void MControl::onExit() {
    // Off stage the control never hears that the finger was lifted.
    if (!showTooltipOnTapped()) closeTooltip();
    dispatchEvent(EVENT_EXIT);
    Control::onExit();
}

void MControl::tooltip(Node* node) {
    // Must come before the assignment, because closeTooltip works on the node that tooltip_ still
    // holds.
    if (node != tooltip_) closeTooltip();
    tooltip_ = node;
    // Drops the handlers of the earlier tooltip, which may belong to the other mode, so that none
    // fires twice.
    removeEventListenerFor(this);
    if (!node) return;

    node->stopAllActions();
    if (showTooltipOnTapped()) {
        addEventListener(EVENT_TAPPED, this, &MControl::onTapped);
    } else {
        addEventListener(EVENT_TOUCH_BEGAN, this, &MControl::onTouchBegan);
        addEventListener(EVENT_TOUCH_ENDED, this, &MControl::onTouchEnded);
    }
}

void MControl::onTapped() {
    MScreenManager::popup(tooltip_, MPopupOptions::notice(TAPPED_TOOLTIP_SECONDS));
}

void MControl::onTouchBegan() {
    if (popupCenter())
        MScreenManager::popup(tooltip_, {.modal = false});
    else
        MScreenManager::popup(tooltip_, tooltipPosition(), {.modal = false});
}

void MControl::onTouchEnded() {
    closeTooltip();
}

Point MControl::tooltipPosition() {
    const MToolTipPlacement placement = listener() ? listener()->onPrepareShowToolTip(this) : MToolTipPlacement{};
    const Rect control = worldBoundingBox();
    const Rect box = tooltip_->boundingBox();
    // ScreenCenter, which is also the placement without a listener, goes above the control even
    // when popupBottom is set.
    const bool isBelow = popupBottom() && placement.position != MToolTipPosition::ScreenCenter;
    const float bottom = isBelow ? control.minY() - TOOLTIP_GAP - box.size.height : control.maxY() + TOOLTIP_GAP;
    // Shifts the present position by the gap between the wanted box and the present one, so the
    // tooltip's anchor does not matter.
    return tooltip_->position() + Point(tooltipCenterX(placement, control) - box.midX(), bottom - box.minY());
}

void MControl::closeTooltip() {
    if (!tooltip_) return;
    if (MScreenManager::isOpen(tooltip_)) MScreenManager::closePopup(tooltip_);
    tooltip_->removeFromParent();
}

}  // namespace mlib
