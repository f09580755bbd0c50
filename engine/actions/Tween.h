#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

/// An interval action made of functions, so that each stock action is a few lines and not a class.
class Tween final : public IntervalAction {
public:
    /// One run of the action: what it does at each progress and, if anything, when it stops.
    struct Run {
        std::function<void(float)> update;
        std::function<void()> stop = {};
    };
    /// Reads the target's starting values.
    using Starter = std::function<Run(Node&)>;
    using Reverser = std::function<Action*()>;

    static Action* create(float seconds, Starter starter, Reverser reverser = {});
    Tween(float seconds, Starter starter, Reverser reverser);

    Action* copy() override;
    Action* reverse() override;

private:
    void onStart() override;
    void update(float progress) override;
    void onStop() override;

    Starter starter_;
    Reverser reverser_;
    Run run_;
};

}  // namespace engine
