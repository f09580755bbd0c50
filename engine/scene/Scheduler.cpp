/*
 * Keeps one list of timers and one of actions and advances both once per `tick`, actions first.
 * Cancelling a timer only flags it, and `sweep` removes it after the pass, so callbacks can
 * schedule and unschedule without moving the entries being walked. Owner and key together identify
 * a live timer.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

/// Moves the finished items out before they die: their captures' destructors may call back into the scheduler.
template <class Item, class Predicate>
void dropFinished(std::vector<Item>& items, Predicate isFinished) {
    std::vector<Item> finished;
    for (Item& item : items) {
        if (isFinished(item)) {
            finished.push_back(std::move(item));
            // The null marks the slot for the erase below. `finished` is destroyed on return, when
            // `items` is already whole again.
            item = nullptr;
        }
    }
    std::erase_if(items, [](const Item& item) { return !item; });
}

}  // namespace

struct Scheduler::Timer {
    Owner owner;
    std::string key;
    TimerCallback callback;
    float interval = 0;
    float firstDelay = 0;
    bool repeats = true;
    bool cancelled = false;
    double waited = 0;  ///< Keeps the remainder of earlier rounds, so that the timer does not drift.
    double sinceFired = 0;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler& Scheduler::instance() {
    // Never destroyed: nodes held by statics unschedule themselves during exit.
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

void Scheduler::schedule(Owner owner, const std::string& key, TimerCallback callback, float interval,
                         float firstDelay) {
    add({.owner = owner, .key = key, .callback = std::move(callback), .interval = interval, .firstDelay = firstDelay});
}

void Scheduler::scheduleOnce(Owner owner, const std::string& key, TimerCallback callback, float delay) {
    add({.owner = owner, .key = key, .callback = std::move(callback), .interval = delay, .repeats = false});
}

// A live timer with the same owner and key keeps its callback, first delay, repeat mode and waited
// time; the rest of `timer` is discarded.
void Scheduler::add(Timer timer) {
    if (Timer* existing = find(timer.owner, timer.key)) {
        existing->interval = timer.interval;
        return;
    }
    if (!timer.callback) return;
    if (timer.owner.node) timer.owner.node->mayHaveTimers_ = true;
    timers_.push_back(std::make_unique<Timer>(std::move(timer)));
}

// Skips cancelled timers that await the sweep, so a key can be scheduled afresh right after it was
// unscheduled.
Scheduler::Timer* Scheduler::find(Owner owner, const std::string& key) const {
    for (const auto& timer : timers_)
        if (timer->owner.id == owner.id && !timer->cancelled && timer->key == key) return timer.get();
    return nullptr;
}

void Scheduler::unschedule(Owner owner, const std::string& key) {
    if (Timer* timer = find(owner, key)) timer->cancelled = true;
}

void Scheduler::unscheduleAll(Owner owner) {
    for (const auto& timer : timers_)
        if (timer->owner.id == owner.id) timer->cancelled = true;
}

bool Scheduler::isScheduled(Owner owner, const std::string& key) const {
    return find(owner, key) != nullptr;
}

void Scheduler::setTimeScale(float scale) {
    timeScale_ = std::max(0.f, scale);
}

void Scheduler::addAction(Action* action) {
    // An action that was stopped and is run again within one frame is still listed.
    if (action->isListed_)
        std::erase_if(actions_, [action](const Ref<Action>& other) { return other.get() == action; });
    action->isListed_ = true;
    actions_.emplace_back(action);
}

void Scheduler::tick(float seconds) {
    seconds *= timeScale_;
    // Whatever a callback schedules waits for the next frame.
    const size_t timerCount = timers_.size();
    tickActions(seconds);
    for (size_t i = 0; i < std::min(timerCount, timers_.size()); ++i) tickTimer(*timers_[i], seconds);
    sweep();
}

void Scheduler::tickActions(float seconds) {
    // The copy holds references, so a step may start or stop actions without upsetting the loop.
    // `isDue_` is read just before each step, so an action that loses it during the pass is
    // skipped.
    const std::vector<Ref<Action>> actions = actions_;
    for (Action* action : actions) action->isDue_ = true;
    for (Action* action : actions) {
        const Node* target = action->target();
        if (action->isDue_ && target && target->isRunning()) action->step(seconds);
    }
}

void Scheduler::tickTimer(Timer& timer, float seconds) {
    if (timer.cancelled || (timer.owner.node && !timer.owner.node->isRunning())) return;
    timer.waited += seconds;
    timer.sinceFired += seconds;
    const double wait = timer.firstDelay > 0 ? timer.firstDelay : timer.interval;
    if (timer.waited < wait - TIME_TOLERANCE) return;

    // Rounds that a long frame skipped are not made up for.
    const double late = timer.waited - wait;
    // With an interval of 1, a wait of 1.25 seconds leaves 0.25, so the next call comes after 0.75
    // more; a wait of 2.5 is 1.5 late, more than a whole round, and counting restarts from 0.
    timer.waited = late < timer.interval - TIME_TOLERANCE ? late : 0;
    timer.firstDelay = 0;
    // Set before the call, so that a one-shot callback can schedule its own key again as a new
    // timer.
    timer.cancelled = !timer.repeats;
    // Holds the node through a callback that drops its last other reference.
    const Ref<Node> keepAlive(timer.owner.node);
    timer.callback(static_cast<float>(std::exchange(timer.sinceFired, 0)));
}

void Scheduler::sweep() {
    dropFinished(timers_, [](const std::unique_ptr<Timer>& timer) { return timer->cancelled; });
    dropFinished(actions_, [](const Ref<Action>& action) {
        // Updates the flag for kept and dropped actions alike; `addAction` relies on it to list an
        // action only once.
        action->isListed_ = action->isRunning();
        return !action->isListed_;
    });
}

void Scheduler::reset() {
    for (const auto& timer : timers_) timer->cancelled = true;
    for (Action* action : std::vector(actions_)) action->cancel();
    sweep();
    timeScale_ = 1;
}

}  // namespace engine
