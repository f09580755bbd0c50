#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

enum class ControlState { Normal = 1, Highlighted = 2, Disabled = 4, Selected = 8 };

/// Join events with `|` to make a mask.
enum class ControlEvent {
    TouchDown = 1,
    DragInside = 2,
    DragOutside = 4,
    DragEnter = 8,
    DragExit = 16,
    TouchUpInside = 32,
    TouchUpOutside = 64,
    TouchCancel = 128,
    ValueChanged = 256,
};

constexpr ControlEvent operator|(ControlEvent a, ControlEvent b) {
    return static_cast<ControlEvent>(static_cast<int>(a) | static_cast<int>(b));
}

/// Whether two masks share an event.
constexpr bool operator&(ControlEvent a, ControlEvent b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

/// The base of everything that the player operates: a touch-enabled layer with a state and event handlers.
class Control : public Layer {
public:
    using Handler = std::function<void(Control* sender, ControlEvent event)>;

    Control();

    bool isEnabled() const { return isEnabled_; }
    virtual void setEnabled(bool enabled);
    /// Keeps the control disabled until each hold has been let go, as while a request that it sent is under way.
    /// What `setEnabled` asks for meanwhile, such as a redraw of its screen, is what it comes back as.
    void hold();
    void letGo();
    bool isHeld() const { return holds_ > 0; }
    bool isSelected() const { return isSelected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return isHighlighted_; }
    virtual void setHighlighted(bool highlighted);
    /// The look shown now: disabled, else the one set by `setState` or a highlight, else selected, else normal.
    ControlState state() const;
    void setState(ControlState state);

    /// Calls `handler` for each event of the mask. The name lets others find or remove the handler.
    void on(ControlEvent events, Handler handler, std::string name = {});
    void onTap(std::function<void()> handler, std::string name = {});
    void removeHandler(const std::string& name);
    /// Stops all handlers from hearing these events.
    void removeHandlers(ControlEvent events);
    bool hasHandler(const std::string& name) const;
    std::vector<std::string> handlerNames() const;
    /// Calls the event's handlers in the order in which they were added.
    void sendEvent(ControlEvent event);

    virtual bool isTouchInside(const Touch& touch) const;
    /// Enabled, visible with all its ancestors, and touched inside.
    bool acceptsTouch(const Touch& touch) const;

    /// Brings the look up to date; called after every change of state.
    virtual void layout() {}

private:
    struct Listener {
        ControlEvent events;
        Handler handler;
        std::string name;
        unsigned id;
    };

    std::vector<Listener> listeners_;
    unsigned nextListenerId_ = 0;
    ControlState state_ = ControlState::Normal;
    bool isEnabled_ = true;
    bool wantsEnabled_ = true;
    unsigned holds_ = 0;
    bool isSelected_ = false;
    bool isHighlighted_ = false;
};

}  // namespace engine
