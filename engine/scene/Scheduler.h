#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;

/// Gets the seconds that passed since the timer last fired.
using TimerCallback = std::function<void(float)>;

/// Lets a timer's function leave out the elapsed-time parameter.
template <class Function>
TimerCallback toTimerCallback(Function function) {
    if constexpr (std::is_invocable_v<Function&, float>)
        return function;
    else
        return [function = std::move(function)](float) mutable { function(); };
}

/// Advances all actions, then all timers, each in the order in which they were started.
/// Nodes use it through their own `schedule` and `runAction`; other objects may own timers too.
class Scheduler {
public:
    /// Whose timer it is. A node's timers pause while it is off stage; any other owner's always run,
    /// and that owner must unschedule them before it dies.
    struct Owner {
        Owner(Node* node) : id(node), node(node) {}
        Owner(const void* id) : id(id) {}

        const void* id;
        Node* node = nullptr;
    };

    static Scheduler& instance();

    /// Fires every `interval` seconds (0: every frame), at most once a frame; the first time after `firstDelay`
    /// when that is positive. Scheduling a key again only changes its interval.
    void schedule(Owner owner, const std::string& key, TimerCallback callback, float interval = 0,
                  float firstDelay = 0);
    void scheduleOnce(Owner owner, const std::string& key, TimerCallback callback, float delay);
    void unschedule(Owner owner, const std::string& key);
    void unscheduleAll(Owner owner);
    bool isScheduled(Owner owner, const std::string& key) const;

    /// Multiplies the time step of every timer and action.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale);

    void tick(float seconds);
    /// Drops all timers and actions and restores the time scale.
    void reset();

private:
    friend class Node;
    struct Timer;

    Scheduler();
    ~Scheduler();

    Timer* find(Owner owner, const std::string& key) const;
    void add(Timer timer);
    void addAction(Action* action);
    void tickActions(float seconds);
    void tickTimer(Timer& timer, float seconds);
    void sweep();

    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<Ref<Action>> actions_;
    float timeScale_ = 1;
};

}  // namespace engine
