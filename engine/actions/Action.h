#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

/// Frame steps do not add up exactly; a moment counts as reached when it is this many seconds away.
inline constexpr double TIME_TOLERANCE = 1e-4;

/// Something that happens to a node over time. Make one with the functions of "Actions.h" and hand it to
/// `Node::runAction`; derive from `IntervalAction` or `InstantAction` for an effect of your own.
class Action : public Object {
public:
    static constexpr int NO_TAG = -1;

    ~Action() override;

    /// In seconds; infinite for an action that repeats forever.
    virtual float duration() const = 0;
    /// A fresh action that does the same. The default shares this one, which can run in one place at a time.
    virtual Action* copy();
    /// An action that undoes this one. Where there is no such thing (a move *to* a point), a copy.
    virtual Action* reverse();

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    Action* withTag(int tag);

    /// The node acted on; null before the action is run and after it has ended.
    Node* target() const;
    bool isRunning() const;
    bool isDone() const { return isDone_; }
    float elapsed() const { return static_cast<float>(elapsed_); }

    /// Advances a running action, as every frame does. A long step brings it to its end, firing each callback once.
    void step(float seconds);
    /// Stops a running action where it is. Instant steps that are due in the current frame still happen.
    void cancel();

protected:
    Action();

    /// Called on the first step, not by `runAction`: the place to read the target's starting values.
    virtual void onStart() {}
    /// Shows the state `seconds` after the start. An ease may overshoot both ends.
    virtual void seek(double seconds) = 0;
    /// Called when a started action ends or is stopped; the target is still set.
    virtual void onStop() {}

    /// How an action made of other actions drives them. `adopt` copies an action that is in use elsewhere.
    static Action* adopt(Action* part);
    void startPart(Action& part);
    static void seekPart(Action& part, double seconds);
    static void stopPart(Action& part);
    /// Whether this action, or the one it is a part of, was stopped during the current step.
    bool isCancelled() const;

private:
    friend class Node;
    friend class Scheduler;

    void attach(Node* target);
    void finish();

    Weak<Node> target_;
    const Action* whole_ = nullptr;
    double elapsed_ = 0;
    int tag_ = NO_TAG;
    bool isAdopted_ = false;
    bool isStarted_ = false;
    bool isStepping_ = false;
    bool isCancelled_ = false;
    bool isDone_ = false;
    bool isListed_ = false;  ///< The scheduler holds it.
    bool isDue_ = false;     ///< It was running when the current frame began.
};

/// An action that takes time. `update` gets the progress, 0 to 1, and always ends with exactly 1.
class IntervalAction : public Action {
public:
    float duration() const override { return duration_; }

protected:
    /// A negative duration counts as none.
    explicit IntervalAction(float duration);
    virtual void update(float progress) = 0;

private:
    void seek(double seconds) final;

    float duration_;
};

/// An action that happens once and takes no time.
class InstantAction : public Action {
public:
    float duration() const final { return 0; }

protected:
    virtual void run() = 0;

private:
    void onStart() final { hasRun_ = false; }
    void seek(double seconds) final;

    bool hasRun_ = false;
};

}  // namespace engine
