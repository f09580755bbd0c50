#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

/// From `low` up to but excluding `high`.
float fgRangeRand(float low, float high);

/// Jitters a node about its parent's origin, and puts it back where it was.
class ShakeAction : public engine::IntervalAction {
public:
    static ShakeAction* actionWithDuration(float seconds, float strength);
    static ShakeAction* actionWithDuration(float seconds, float strengthX, float strengthY);

    ShakeAction(float seconds, engine::Point strength) : IntervalAction(seconds), strength(strength) {}
    Action* copy() override;

private:
    void onStart() override;
    void update(float progress) override;
    void onStop() override;

    engine::Point start;
    engine::Point strength;
};
