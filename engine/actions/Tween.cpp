/*
 * Runs an action out of stored functions: onStart calls the starter on the target and keeps the
 * Run it returns, which update and onStop then use, skipping empty functions. The starter itself
 * must not be empty.
 */
#include "engine/actions/Tween.h"

namespace engine {

Action* Tween::create(float seconds, Starter starter, Reverser reverser) {
    return make<Tween>(seconds, std::move(starter), std::move(reverser));
}

Tween::Tween(float seconds, Starter starter, Reverser reverser)
    : IntervalAction(seconds), starter_(std::move(starter)), reverser_(std::move(reverser)) {}

Action* Tween::copy() {
    return create(duration(), starter_, reverser_)->withTag(tag());
}

Action* Tween::reverse() {
    // Without a reverser, the reverse is a plain copy that plays forwards.
    return reverser_ ? reverser_() : copy();
}

void Tween::onStart() {
    run_ = starter_(*target());
}

void Tween::update(float progress) {
    if (run_.update) run_.update(progress);
}

void Tween::onStop() {
    if (run_.stop) run_.stop();
}

}  // namespace engine
