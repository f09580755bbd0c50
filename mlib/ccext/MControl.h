#pragma once

#include "engine/base/Property.h"
#include "engine/controls/Control.h"
#include "engine/controls/DelegateLink.h"
#include "mlib/c++/MEventDispatcher.h"

namespace mlib {

class MControl;

/// Where a press-and-hold tooltip goes along the x axis.
enum class MToolTipPosition { ScreenCenter = 0, Left = 1, Right = 2, Center = 3 };

struct MToolTipPlacement {
    MToolTipPosition position = MToolTipPosition::ScreenCenter;
    engine::Size size;  ///< The tooltip's.
    float scale = 1;
};

/// Decides where the tooltips of controls go.
class MControlListener {
public:
    virtual ~MControlListener() = default;
    /// By default over the control, or aligned with one of its edges where the tooltip would leave the screen.
    virtual MToolTipPlacement onPrepareShowToolTip(MControl* control);
};

/// A touchable area that reports as events, can be dragged about and can show a tooltip.
///
///     icon->addEventListener(mlib::MControl::EVENT_TAPPED, this, &LBagView::onIconTapped);
class MControl : public engine::Control, public MEventDispatcher {
public:
    static constexpr const char* EVENT_TOUCH_BEGAN = "event_mcontrol_touch_began";
    static constexpr const char* EVENT_MOVED = "event_mcontrol_moved";
    /// Also for a cancelled touch.
    static constexpr const char* EVENT_TOUCH_ENDED = "event_mcontrol_touch_ended";
    static constexpr const char* EVENT_DROPPED = "event_mcontrol_dropped";
    static constexpr const char* EVENT_TAPPED = "event_mcontrol_tapped";
    static constexpr const char* EVENT_EXIT = "event_mcontrol_exit";

    static MControl* create() { return engine::make<MControl>(); }
    ~MControl() override;

    engine::Property<bool> isDragable;
    /// True: the tooltip opens on a tap and closes by itself. False: it shows while the finger is down. Set it before
    /// the tooltip.
    engine::Property<bool> showTooltipOnTapped;
    /// A press-and-hold tooltip goes to the middle of the screen; otherwise above the control, or below it.
    engine::Property<bool> popupCenter{true};
    engine::Property<bool> popupBottom;

    engine::Node* tooltip() const { return tooltip_; }
    /// Replaces every listener that the control itself owns on its dispatcher.
    void tooltip(engine::Node* node);
    MControlListener* listener() const { return listener_.get(); }
    void listener(MControlListener* listener) { listener_.set(listener); }

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;
    bool yieldsToScrolling() const override { return !isDragable(); }
    void onExit() override;

private:
    void onTapped();
    void onTouchBegan();
    void onTouchEnded();
    engine::Point tooltipPosition();
    void closeTooltip();

    engine::Ref<engine::Node> tooltip_;
    engine::DelegateLink<MControlListener> listener_;
    bool dragging_ = false;
    int savedZOrder_ = 0;
};

}  // namespace mlib
