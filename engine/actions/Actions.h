#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {
class Animation;
}

/// The stock of actions. Each function returns a new autoreleased action; times are seconds, angles degrees.
///
///     using namespace engine::actions;
///     node->runAction(sequence(easeOut(moveTo(0.3f, goal), 2), delay(1), call([this] { done(); }), removeSelf()));
namespace engine::actions {

// Changes over time. A "By" action is relative and can be reversed; relative moves on one node add up.

Action* moveTo(float seconds, Point position);
Action* moveBy(float seconds, Point offset);
Action* jumpTo(float seconds, Point position, float height, int jumps);
Action* jumpBy(float seconds, Point offset, float height, int jumps);
/// Along a cubic curve. For `curveBy` all three points are relative to the start.
Action* curveTo(float seconds, Point control1, Point control2, Point end);
Action* curveBy(float seconds, Point control1, Point control2, Point end);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* scaleBy(float seconds, float factor);
Action* scaleBy(float seconds, float factorX, float factorY);
/// The shorter way round.
Action* rotateTo(float seconds, float angle);
Action* rotateBy(float seconds, float angle);
/// From transparent to opaque and from opaque to transparent, whatever the opacity was.
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* fadeTo(float seconds, uint8_t opacity);
Action* tintTo(float seconds, Color3 color);
Action* tintBy(float seconds, int red, int green, int blue);
/// Leaves the node as visible as it was.
Action* blink(float seconds, int blinks);
/// Flips the node like a card (see `Node::setTurn`) and leaves it turned. An axis of 90 flips it top over bottom.
Action* orbit(float seconds, float startAngle, float angleChange, float axisAngle = 0);
/// For a `ProgressTimer`, in percent.
Action* progressTo(float seconds, float percent);
Action* progressFromTo(float seconds, float from, float to);
/// For a `Sprite`. A null or empty animation ends at once.
Action* animate(Animation* animation);
/// Calls `apply` each frame with the progress, 0 to 1.
Action* tween(float seconds, std::function<void(float)> apply);
Action* delay(float seconds);

// Instant steps

Action* call(std::function<void()> function);
/// The function gets the node that runs the action.
Action* call(std::function<void(Node*)> function);
Action* show();
Action* hide();
Action* toggleVisibility();
Action* place(Point position);
Action* removeSelf(bool cleanup = true);

// Combinations. Null actions are left out.

Action* sequence(const std::vector<Action*>& steps);
/// Lasts as long as the longest.
Action* parallel(const std::vector<Action*>& parts);
Action* sequence(std::convertible_to<Action*> auto... steps) {
    return sequence(std::vector<Action*>{steps...});
}
Action* parallel(std::convertible_to<Action*> auto... parts) {
    return parallel(std::vector<Action*>{parts...});
}
Action* repeat(Action* action, unsigned times);
Action* repeatForever(Action* action);
/// Runs `action` `rate` times as fast.
Action* speed(Action* action, float rate);

// Eases

/// `curve` maps the progress to the progress shown; the action always ends on its last state.
Action* ease(Action* action, std::function<float(float)> curve);
Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);
Action* easeSineIn(Action* action);
Action* easeSineOut(Action* action);
Action* easeSineInOut(Action* action);
Action* easeExponentialIn(Action* action);
Action* easeExponentialOut(Action* action);
Action* easeExponentialInOut(Action* action);
Action* easeElasticIn(Action* action, float period = 0.3f);
Action* easeElasticOut(Action* action, float period = 0.3f);
Action* easeElasticInOut(Action* action, float period = 0.45f);
Action* easeBounceIn(Action* action);
Action* easeBounceOut(Action* action);
Action* easeBounceInOut(Action* action);
Action* easeBackIn(Action* action);
Action* easeBackOut(Action* action);
Action* easeBackInOut(Action* action);

}  // namespace engine::actions
