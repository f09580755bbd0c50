#pragma once

#include "engine/input/Touch.h"
#include "engine/render/Blend.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that can take touches and keys. It starts window-sized and is positioned by its bottom-left corner.
/// There is nothing to register: a layer is offered touches while it is touch-enabled, visible and on stage.
class Layer : public Node {
public:
    static Layer* create();
    static Layer* create(Size size);
    Layer();

    bool isTouchEnabled() const { return isTouchEnabled_; }
    virtual void setTouchEnabled(bool enabled) { isTouchEnabled_ = enabled; }
    /// Lower numbers are asked first; the default is 0.
    int touchPriority() const { return touchPriority_; }
    virtual void setTouchPriority(int priority) { touchPriority_ = priority; }
    /// Whether a touch that this layer claims is kept from those after it. On by default.
    virtual bool swallowsTouches() const { return swallowsTouches_; }
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }

    /// Asked for every touch, wherever it lands. Returning true claims it: the other three calls follow.
    virtual bool touchBegan(const Touch& /*touch*/) { return false; }
    virtual void touchMoved(const Touch& /*touch*/) {}
    virtual void touchEnded(const Touch& /*touch*/) {}
    virtual void touchCancelled(const Touch& /*touch*/) {}

    /// True for a layer that scrolls its descendants.
    virtual bool isScroller() const { return false; }
    /// True lets a scroll view around this layer be dragged from it; the layer's touch is then cancelled.
    virtual bool yieldsToScrolling() const { return false; }
    /// For a scroller: whether it is dragged from `inner`, a layer that yields to scrolling. A scroller with controls
    /// of its own beside what it scrolls leaves their touches to them.
    virtual bool scrollsFrom(const Layer& inner) const { return inner.isDescendantOf(this); }
    /// The mouse wheel turned by `notches` (positive: away from the user) at `world`. True ends the search.
    virtual bool wheelTurned(Point /*world*/, float /*notches*/) { return false; }

    bool isKeypadEnabled() const { return isKeypadEnabled_; }
    void setKeypadEnabled(bool enabled) { isKeypadEnabled_ = enabled; }
    virtual void backKeyPressed() {}
    virtual void menuKeyPressed() {}

private:
    int touchPriority_ = 0;
    bool isTouchEnabled_ = false;
    bool swallowsTouches_ = true;
    bool isKeypadEnabled_ = false;
};

/// A layer filled with its colour, at its opacity.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(Color4 color);
    static LayerColor* create(Color4 color, Size size);
    LayerColor();
    explicit LayerColor(Color4 color);

    /// Sets colour and opacity at once.
    void setFill(Color4 color);
    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }

    void draw(Renderer& renderer) override;
    /// A backdrop that dims what is behind it also keeps the wheel from it.
    bool wheelTurned(Point world, float notches) override;

private:
    Blend blend_{};
};

}  // namespace engine
