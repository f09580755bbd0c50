/*
 * Keeps the flags for enabled, selected and highlighted, reduces them to the one state that is
 * shown, and passes events to listeners. Each setter of a flag or state ends in layout(), which a
 * subclass overrides to redraw itself from state(). Holds sit on top of the enabled flag: the wish
 * of the last setEnabled() is kept apart from the result, so it survives until the last hold goes.
 */
#include "engine/controls/Control.h"

#include <algorithm>

namespace engine {

Control::Control() {
    setTouchEnabled(true);
}

void Control::setEnabled(bool enabled) {
    wantsEnabled_ = enabled;
    isEnabled_ = enabled && holds_ == 0;
    layout();
}

void Control::hold() {
    ++holds_;
    setEnabled(wantsEnabled_);
}

void Control::letGo() {
    // An extra call must not lower the unsigned count below zero: it would wrap to a huge number
    // and keep the control disabled.
    if (holds_ > 0) --holds_;
    setEnabled(wantsEnabled_);
}

void Control::setSelected(bool selected) {
    isSelected_ = selected;
    layout();
}

void Control::setHighlighted(bool highlighted) {
    isHighlighted_ = highlighted;
    setState(highlighted ? ControlState::Highlighted : ControlState::Normal);
}

ControlState Control::state() const {
    if (!isEnabled_) return ControlState::Disabled;
    return state_ == ControlState::Normal && isSelected_ ? ControlState::Selected : state_;
}

void Control::setState(ControlState state) {
    state_ = state;
    layout();
}

void Control::on(ControlEvent events, Handler handler, std::string name) {
    if (handler) listeners_.push_back({events, std::move(handler), std::move(name), nextListenerId_++});
}

void Control::onTap(std::function<void()> handler, std::string name) {
    if (!handler) return;
    on(
        ControlEvent::TouchUpInside, [handler = std::move(handler)](Control*, ControlEvent) { handler(); },
        std::move(name));
}

void Control::removeHandler(const std::string& name) {
    std::erase_if(listeners_, [&](const Listener& listener) { return listener.name == name; });
}

void Control::removeHandlers(ControlEvent events) {
    // A listener to TouchDown and TouchUpInside (1 + 32) that loses TouchUpInside stays with mask
    // 1; it is erased only when no event is left.
    for (Listener& listener : listeners_)
        listener.events = static_cast<ControlEvent>(static_cast<int>(listener.events) & ~static_cast<int>(events));
    std::erase_if(listeners_, [](const Listener& listener) { return listener.events == ControlEvent{}; });
}

bool Control::hasHandler(const std::string& name) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Listener& listener) { return listener.name == name; });
}

std::vector<std::string> Control::handlerNames() const {
    std::vector<std::string> names;
    for (const Listener& listener : listeners_)
        if (!listener.name.empty()) names.push_back(listener.name);
    return names;
}

void Control::sendEvent(ControlEvent event) {
    const Ref<Control> keepAlive(this);
    // Handlers may add or remove listeners, so the loop runs over a copy and looks each one up by
    // id in the live list. One removed by an earlier handler is skipped, and one added meanwhile
    // waits for the next event.
    for (const Listener& listener : std::vector(listeners_)) {
        const bool stillListens = std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& current) {
            return current.id == listener.id && (current.events & event);
        });
        if (stillListens) listener.handler(this, event);
    }
}

bool Control::isTouchInside(const Touch& touch) const {
    return containsWorldPoint(touch.location);
}

bool Control::acceptsTouch(const Touch& touch) const {
    return isEnabled_ && isVisibleInTree() && isTouchInside(touch);
}

}  // namespace engine
