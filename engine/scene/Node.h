#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class Action;
class Renderer;

/// An element of the scene tree. It owns its children, is placed in its parent's space (y up, in design points),
/// and runs actions and timers while it is on stage.
class Node : public Object {
public:
    static constexpr int NO_TAG = -1;

    static Node* create();
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    // Identity

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    Object* userObject() const { return userObject_; }
    void setUserObject(Object* object) { userObject_ = object; }
    /// The name of the node's class, without its namespace.
    std::string className() const;
    /// Class and name, for logs.
    std::string description() const;

    // Placement

    Point position() const { return position_; }
    float positionX() const { return position_.x; }
    float positionY() const { return position_.y; }
    virtual void setPosition(Point position);
    void setPosition(Number auto x, Number auto y) { setPosition(Point{x, y}); }
    void setPositionX(float x) { setPosition(Point{x, position_.y}); }
    void setPositionY(float y) { setPosition(Point{position_.x, y}); }

    virtual Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    float width() const { return contentSize().width; }
    float height() const { return contentSize().height; }
    /// The middle of the content in the node's own space: where a centred child goes.
    Point contentCenter() const;

    /// The point, in fractions of the content size, that lies at `position` and that scale and rotation keep still.
    Point anchorPoint() const { return anchorPoint_; }
    virtual void setAnchorPoint(Point anchor) { anchorPoint_ = anchor; }
    Point anchorPointInPoints() const;
    /// When set, `position` places the bottom-left corner; the anchor remains the pivot.
    bool ignoresAnchorForPosition() const { return ignoresAnchorForPosition_; }
    void setIgnoresAnchorForPosition(bool ignores) { ignoresAnchorForPosition_ = ignores; }

    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float scale) { scaleX_ = scaleY_ = scale; }
    void setScale(float x, float y) { scaleX_ = x, scaleY_ = y; }
    void setScaleX(float scale) { scaleX_ = scale; }
    void setScaleY(float scale) { scaleY_ = scale; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// Degrees by which the node is turned out of the screen like a card: edge on at 90, mirrored at 180.
    /// It turns about its vertical axis, or about that axis tilted by `axisDegrees`.
    float turn() const { return turn_; }
    void setTurn(float degrees, float axisDegrees = 0) { turn_ = degrees, turnAxis_ = axisDegrees; }

    // Spaces

    AffineTransform nodeToParent() const;
    AffineTransform nodeToWorld() const;
    Point convertToWorldSpace(Point local) const;
    Point convertToNodeSpace(Point world) const;
    /// The same, with the anchor point as the local origin.
    Point convertToWorldSpaceAR(Point local) const;
    Point convertToNodeSpaceAR(Point world) const;
    /// The content's box in the parent's space.
    Rect boundingBox() const;
    Rect worldBoundingBox() const;
    bool containsWorldPoint(Point world) const;
    /// A node that cuts off its children says where: there they take no touches.
    virtual bool clipsChildrenAt(Point world) const;

    // Look

    bool isVisible() const { return isVisible_; }
    virtual void setVisible(bool visible) { isVisible_ = visible; }
    bool isVisibleInTree() const;

    /// A class that shows its colour or opacity through its children overrides these four.
    virtual Color3 color() const { return color_; }
    virtual void setColor(Color3 color) { color_ = color; }
    virtual uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    /// Whether the children's colour and opacity are multiplied by this node's. Off by default.
    bool cascadesColor() const { return cascadesColor_; }
    void setCascadesColor(bool cascades) { cascadesColor_ = cascades; }
    bool cascadesOpacity() const { return cascadesOpacity_; }
    void setCascadesOpacity(bool cascades) { cascadesOpacity_ = cascades; }
    Color3 displayedColor() const;
    uint8_t displayedOpacity() const;

    // Tree

    Node* parent() const { return parent_; }
    /// In drawing order: by z-order, then by arrival. A snapshot, so the tree may change while it is walked.
    std::vector<Ref<Node>> children() const;
    size_t childCount() const { return children_.size(); }
    Node* childByTag(int tag) const;
    /// The first descendant of that name, at any depth.
    Node* findByName(const std::string& name) const;
    /// Calls `function` for every descendant, parents before their children.
    void forEachDescendant(const std::function<void(Node*)>& function) const;
    bool isDescendantOf(const Node* ancestor) const;

    /// A child that has another parent is moved here; null is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    /// A removed node stays alive until the end of the frame. `cleanup` stops its and its descendants' actions and
    /// timers; without it they resume when the node is back on stage.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void cleanup();

    /// Children with a negative z-order are drawn behind their parent.
    int zOrder() const { return zOrder_; }
    /// Also puts the node in front of its siblings of the same z-order.
    void setZOrder(int zOrder);

    // Stage. An override calls its base, which passes the hook on to the children.

    bool isRunning() const { return isRunning_; }
    virtual void onEnter();
    virtual void onEnterTransitionFinished();
    virtual void onExitTransitionStart();
    virtual void onExit();

    // Actions

    /// Starts `action` with the next frame and returns it (a copy, when it is already in use elsewhere).
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* actionByTag(int tag) const;
    size_t runningActionCount() const { return actions_.size(); }

    // Timers, named by a method or by a key. The function takes the elapsed seconds, or nothing.

    /// Every `interval` seconds (0: every frame), first after `firstDelay` if given. Again: only changes the interval.
    template <class View, class... Elapsed>
    void schedule(void (View::*method)(Elapsed...), float interval = 0, float firstDelay = 0) {
        Scheduler::instance().schedule(this, timerKey(method), bindTimer(method), interval, firstDelay);
    }
    template <class Function>
    void schedule(const std::string& key, Function function, float interval = 0, float firstDelay = 0) {
        Scheduler::instance().schedule(this, key, toTimerCallback(std::move(function)), interval, firstDelay);
    }
    template <class View, class... Elapsed>
    void scheduleOnce(void (View::*method)(Elapsed...), float delay) {
        Scheduler::instance().scheduleOnce(this, timerKey(method), bindTimer(method), delay);
    }
    template <class Function>
    void scheduleOnce(const std::string& key, Function function, float delay) {
        Scheduler::instance().scheduleOnce(this, key, toTimerCallback(std::move(function)), delay);
    }
    template <class View, class... Elapsed>
    void unschedule(void (View::*method)(Elapsed...)) {
        unschedule(timerKey(method));
    }
    void unschedule(const std::string& key);
    template <class View, class... Elapsed>
    bool isScheduled(void (View::*method)(Elapsed...)) const {
        return isScheduled(timerKey(method));
    }
    bool isScheduled(const std::string& key) const;
    void unscheduleAll();

    /// Calls `update` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    // Drawing

    /// Draws the node and its descendants, if visible. The renderer's transform is the parent's space.
    virtual void visit(Renderer& renderer);
    /// Draws the node's own content. The renderer's transform is the node's space.
    virtual void draw(Renderer& /*renderer*/) {}

protected:
    /// Draws content and children in the node's space. Override it to wrap them, in a clip for example.
    virtual void drawTree(Renderer& renderer);
    /// The node that really holds `child` (null: the children in general) when it is added or removed here.
    virtual Node* holderFor(const Node* /*child*/) { return this; }

private:
    friend class Action;
    friend class Director;
    friend class Scheduler;

    /// How far the hooks have got; it makes each of them run once per visit to the stage.
    enum class Stage : uint8_t { Off, Entered, Shown, Leaving, Exiting };

    template <class Method>
    static std::string timerKey(Method method) {
        return {reinterpret_cast<const char*>(&method), sizeof method};
    }
    template <class View, class... Elapsed>
    TimerCallback bindTimer(void (View::*method)(Elapsed...)) {
        return [view = static_cast<View*>(this), method]([[maybe_unused]] float seconds) {
            (view->*method)(static_cast<Elapsed>(seconds)...);
        };
    }

    void enter();
    void finishEntering();
    void startLeaving();
    void exit();
    void tellChildren(void (Node::*step)());
    void insertChild(Node* child);
    void eraseChild(Node* child);
    void forgetAction(Action* action);

    std::string name_;
    Ref<Object> userObject_;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<Ref<Action>> actions_;
    Point position_;
    Point anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    float turn_ = 0;
    float turnAxis_ = 0;
    int zOrder_ = 0;
    int tag_ = NO_TAG;
    Color3 color_{255, 255, 255};
    uint8_t opacity_ = 255;
    Stage stage_ = Stage::Off;
    bool isRunning_ = false;
    bool isVisible_ = true;
    bool ignoresAnchorForPosition_ = false;
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = false;
    bool mayHaveTimers_ = false;
};

}  // namespace engine
