#pragma once

#include <optional>

#include "engine/controls/DelegateLink.h"
#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    /// Called each time the content offset is set: by a drag, a glide, an animation or code.
    virtual void scrollViewDidScroll(ScrollView* /*view*/) {}
};

/// A window onto a larger container that follows the finger, glides and bounces. The node's own content size is
/// the window (`viewSize`); what scrolls is `containerSize`. Children added to the view go into the container.
/// It does not swallow touches by default.
class ScrollView : public Layer {
public:
    enum class Direction { None = -1, Horizontal = 0, Vertical = 1, Both = 2 };
    /// A finger that moves less than this many points is tapping.
    static constexpr float DRAG_THRESHOLD = 10;

    static ScrollView* create();
    static ScrollView* create(Size viewSize, Node* container = nullptr);
    ScrollView();
    explicit ScrollView(Size viewSize, Node* container = nullptr);

    Size viewSize() const { return contentSize(); }
    void setViewSize(Size size) { setContentSize(size); }
    Node* container() const { return container_; }
    /// Replaces the container with everything in it. The new one is anchored at its bottom left.
    virtual void setContainer(Node* container);
    Size containerSize() const { return container_->contentSize(); }
    void setContainerSize(Size size) { container_->setContentSize(size); }

    Direction direction() const { return direction_; }
    virtual void setDirection(Direction direction) { direction_ = direction; }
    /// Whether the content can be pulled beyond its ends. On by default.
    bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }
    bool clipsToBounds() const { return clipsToBounds_; }
    void setClipsToBounds(bool clips) { clipsToBounds_ = clips; }
    ScrollViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_.set(delegate); }

    /// Where the container's bottom-left corner lies in the view: from `minContentOffset` (right end, top) to
    /// `maxContentOffset` (left end, bottom). Content smaller than the view rests at the top left.
    Point contentOffset() const { return container_->position(); }
    Point minContentOffset() const;
    Point maxContentOffset() const { return {0, 0}; }
    /// The nearest offset at which the content can rest.
    Point clampOffset(Point offset) const;
    /// Ends any glide. A view that does not bounce keeps an offset set at once within its limits.
    void setContentOffset(Point offset, bool animated = false);
    /// Ends exactly on `offset`.
    void setContentOffsetInDuration(Point offset, float seconds);
    void scrollToTop(bool animated = false);
    /// Ends a glide or an animation where it is.
    void stopScrolling();

    /// A finger is down on the view.
    bool isTracking() const { return touchId_.has_value(); }
    /// The finger has passed the threshold and moves the content.
    bool isDragging() const { return isDragging_; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    bool wheelTurned(Point world, float notches) override;
    bool isScroller() const override { return true; }
    bool clipsChildrenAt(Point world) const override;
    void onExit() override;

protected:
    /// Called after every move of the container; tells the delegate.
    virtual void didScroll();
    bool tracks(const Touch& touch) const { return touchId_ == touch.id; }
    /// Forgets the finger without gliding or bouncing back, for a subclass that settles the content itself.
    void stopTracking();

    void drawTree(Renderer& renderer) override;
    Node* holderFor(const Node* child) override;

private:
    void installContainer(Node* container);
    Point alongDirection(Point vector) const;
    /// How far `offset` lies beyond the limits, on the axes that scroll.
    Point overshoot(Point offset) const;
    void moveTo(Point offset);
    void drag(Point movement);
    void measureVelocity(float seconds);
    void glide(float seconds);
    void bounceBack();

    Ref<Node> container_;
    DelegateLink<ScrollViewDelegate> delegate_;
    Direction direction_ = Direction::Both;
    std::optional<int> touchId_;
    Point velocity_;
    Point draggedThisFrame_;
    bool bounces_ = true;
    bool clipsToBounds_ = true;
    bool isDragging_ = false;
};

}  // namespace engine
