#pragma once

#include "engine/controls/DelegateLink.h"
#include "engine/scene/Layer.h"
#include "mlib/c++/MEventDispatcher.h"

class MDragDownView;

class MDragDownViewListener {
public:
    virtual ~MDragDownViewListener() = default;
    /// Called in every phase of folding; `getState` tells which.
    virtual void dragDownViewAction(MDragDownView* /*view*/) {}
};

/// A panel that hangs from the top of its extent and folds out or in when it is dragged or tapped. Its children go
/// into its container, whose size is also its content size.
class MDragDownView : public engine::Layer, public mlib::MEventDispatcher {
public:
    enum class State { Idle, ShowBegin, Showing, ShowEnd, HideBegin, Hiding, HideEnd, Dragging };

    static constexpr const char* EVENT_SHOW_BEGIN = "event_mdragdownview_show_begin";
    static constexpr const char* EVENT_SHOW_DOING = "event_mdragdownview_show_doing";
    static constexpr const char* EVENT_SHOW_END = "event_mdragdownview_show_end";
    static constexpr const char* EVENT_HIDE_BEGIN = "event_mdragdownview_hide_begin";
    static constexpr const char* EVENT_HIDE_DOING = "event_mdragdownview_hide_doing";
    static constexpr const char* EVENT_HIDE_END = "event_mdragdownview_hide_end";
    static constexpr float DEFAULT_DURATION = 0.5f;

    static MDragDownView* create(float width = 200, float minHeight = 20, float maxHeight = 200,
                                 engine::Node* container = nullptr);
    MDragDownView(float width, float minHeight, float maxHeight, engine::Node* container);

    void setViewSize(float width, float minHeight, float maxHeight);
    float getViewWidth() const { return visibleSize_.width; }
    float getViewMinHeight() const { return minHeight_; }
    float getViewMaxHeight() const { return maxHeight_; }
    engine::Size getVisibleSize() const { return visibleSize_; }
    /// Sets the visible height, within the two limits.
    void setViewVisibleOffset(float height);

    engine::Node* getContainer() const { return container_; }
    /// Null keeps the present one.
    void setContainer(engine::Node* container);
    /// The handle on the lower edge. With one, only touches that begin on it move the panel.
    void setDragBar(engine::Node* dragBar);
    engine::Node* getDragBar() const { return dragBar_; }
    /// The child is anchored at its bottom left.
    void addChild(engine::Node* child);
    void addChild(engine::Node* child, int zOrder);
    void addChild(engine::Node* child, int zOrder, int tag);
    engine::Size contentSize() const override;
    void setContentSize(engine::Size size) override;

    State getState() const { return state_; }
    /// Expanded, or expanding.
    bool isShow() const { return isShown_; }
    float getDefaultDuration() const { return defaultDuration_; }
    void setDefaultDuration(float seconds) { defaultDuration_ = seconds < 0 ? DEFAULT_DURATION : seconds; }
    MDragDownViewListener* listener() const { return listener_.get(); }
    void listener(MDragDownViewListener* listener) { listener_.set(listener); }

    void show(float duration) { action(true, duration); }
    void hide(float duration) { action(false, duration); }
    void action(bool show, float duration);
    void refresh();

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;
    bool clipsChildrenAt(engine::Point world) const override;
    void onEnter() override;

protected:
    void drawTree(engine::Renderer& renderer) override;
    engine::Node* holderFor(const engine::Node* child) override;

private:
    void updateRect();
    void adjustContainer();
    void adjustDragBar();
    void adjustByTouch(const engine::Touch& touch);
    void step(float seconds);
    void finishFolding();
    void announce(State state, const char* event);

    engine::Ref<engine::Node> container_;
    engine::Ref<engine::Node> dragBar_;
    engine::DelegateLink<MDragDownViewListener> listener_;
    float minHeight_ = 0;
    float maxHeight_ = 0;
    engine::Size visibleSize_;
    /// Both in the view's own space.
    engine::Rect visibleRect_;
    engine::Rect dragBarRect_;

    State state_ = State::Idle;
    bool isShown_ = false;
    bool isTouchSteering_ = false;
    /// The visible height when the touch or the animation began.
    float startHeight_ = 0;
    float defaultDuration_ = DEFAULT_DURATION;
    float duration_ = DEFAULT_DURATION;
    float elapsed_ = 0;
};
