/*
 * Gives the target a new random position on each update and puts it back when the action stops.
 * onStart has to run before that, since it saves the position to return to.
 */
#include "Classes/views/battle/ShakeAction.h"

#include "engine/base/Random.h"
#include "engine/scene/Node.h"

float fgRangeRand(float low, float high) {
    return low + (high - low) * engine::random::unit();
}

ShakeAction* ShakeAction::actionWithDuration(float seconds, float strength) {
    return actionWithDuration(seconds, strength, strength);
}

ShakeAction* ShakeAction::actionWithDuration(float seconds, float strengthX, float strengthY) {
    return engine::make<ShakeAction>(seconds, engine::Point(strengthX, strengthY));
}

engine::Action* ShakeAction::copy() {
    return actionWithDuration(duration(), strength.x, strength.y);
}

void ShakeAction::onStart() {
    start = target()->position();
}

void ShakeAction::update(float) {
    // A strength of 8 gives values from -8 up to but excluding 8.
    const float x = fgRangeRand(-strength.x, strength.x);
    const float y = fgRangeRand(-strength.y, strength.y);
    target()->setPosition(x, y);
}

void ShakeAction::onStop() {
    // The target may be gone by now, and then there is nothing to restore.
    if (target()) target()->setPosition(start);
}
