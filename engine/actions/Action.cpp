/*
 * Drives one action through its life on a node: attaching resets it, each step advances the clock
 * and shows the new moment, and the end or a cancellation detaches it. Actions made of others use
 * the part functions instead, which pass on the node and link the part to its whole, so that it
 * can't be stepped or cancelled by itself.
 */
#include "engine/actions/Action.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"

namespace engine {

Action::Action() = default;
Action::~Action() = default;

Action* Action::copy() {
    return this;
}

Action* Action::reverse() {
    return copy();
}

Action* Action::withTag(int tag) {
    tag_ = tag;
    return this;
}

Node* Action::target() const {
    return target_;
}

bool Action::isRunning() const {
    return target() && !isCancelled_;
}

void Action::attach(Node* target) {
    target_ = target;
    whole_ = nullptr;
    elapsed_ = 0;
    isStarted_ = isCancelled_ = isDone_ = isDue_ = false;
}

void Action::step(float seconds) {
    if (!isRunning() || isStepping_ || whole_) return;
    // Holds the action and its node until the step is over, since callbacks run by seek may let go
    // of either.
    const Ref<Action> keepAlive(this);
    const Ref<Node> node(target());

    isStepping_ = true;
    if (!std::exchange(isStarted_, true)) onStart();
    elapsed_ += std::max(0.f, seconds);
    const bool isLastStep = elapsed_ >= duration() - TIME_TOLERANCE;
    // The clock lands on the exact duration: 0.29995 of 0.3 seconds becomes 0.3, so an interval
    // ends on progress 1.
    if (isLastStep) elapsed_ = duration();
    seek(elapsed_);
    isStepping_ = false;

    if (isLastStep || isCancelled_) {
        node->forgetAction(this);
        finish();
    }
}

void Action::cancel() {
    if (!isRunning() || whole_) return;
    const Ref<Action> keepAlive(this);
    isCancelled_ = true;
    target()->forgetAction(this);
    // Within a step, finishing waits until seek returns, so the target stays set for the rest of
    // it.
    if (!isStepping_) finish();
}

void Action::finish() {
    if (std::exchange(isStarted_, false) && target()) onStop();
    target_ = nullptr;
    whole_ = nullptr;
    isDone_ = true;
}

bool Action::isCancelled() const {
    return isCancelled_ || (whole_ && whole_->isCancelled());
}

Action* Action::adopt(Action* part) {
    if (part->isAdopted_ || part->target()) part = part->copy();
    part->isAdopted_ = true;
    return part;
}

void Action::startPart(Action& part) {
    part.attach(target());
    // Set after attach, which clears it.
    part.whole_ = this;
    part.isStarted_ = true;
    part.onStart();
}

void Action::seekPart(Action& part, double seconds) {
    if (!part.isStarted_ || !part.target()) return;
    part.elapsed_ = seconds;
    part.seek(seconds);
}

void Action::stopPart(Action& part) {
    if (part.isStarted_) part.finish();
}

IntervalAction::IntervalAction(float duration) : duration_(std::max(0.f, duration)) {}

void IntervalAction::seek(double seconds) {
    update(duration_ > 0 ? static_cast<float>(seconds / duration_) : 1.f);
}

void InstantAction::seek(double) {
    if (!std::exchange(hasRun_, true)) run();
}

}  // namespace engine
