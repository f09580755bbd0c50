/*
 * Reshapes the progress of other actions so that they start slowly, end slowly or both. Each
 * builder picks a slow-start curve, mirrors it through out or inOut where needed, and hands it to
 * ease with the action. The slow-start curves end at 1, but the back and elastic ones swing
 * outside 0..1 on the way, so the progress passed on can be negative or above 1.
 */
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/actions/Easing.h"

namespace engine::easing {

/// A fall and three rebounds, each a quarter as high as the one before, played backwards.
float bounce(float t) {
    // Time runs backwards in units where the fall lasts 1 and the rebounds 1, 0.5 and 0.25, which
    // makes 2.75. The loop drops whole rebounds: at t = 0, 1.75 shrinks to 0.75 and then 0.25,
    // with half at 0.125, which gives 0.
    float time = (1 - t) * 2.75f;
    if (time < 1) return 1 - time * time;
    time -= 1;
    float half = 0.5f;
    for (; half > 0.125f && time >= 2 * half; half /= 2) time -= 2 * half;
    return time * (2 * half - time);
}

/// Pulls back by a tenth of the way first.
float back(float t) {
    constexpr float PULL = 1.70158f;
    return t * t * ((PULL + 1) * t - PULL);
}

float elastic(float t, float period) {
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / period);
}

}  // namespace engine::easing

namespace engine::actions {

namespace {

using easing::back;
using easing::bounce;

// Each family is written once, as its slow-start curve; the other two forms are derived from it.
using Curve = std::function<float(float)>;

Curve out(Curve in) {
    return [in = std::move(in)](float t) { return 1 - in(1 - t); };
}

Curve inOut(Curve in) {
    // With power(2), t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
    return [in = std::move(in)](float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

Curve power(float exponent) {
    return [exponent](float t) { return std::pow(t, exponent); };
}

float sine(float t) {
    return 1 - std::cos(t * PI / 2);
}

float exponential(float t) {
    return std::exp2(10 * (t - 1));
}

Curve elastic(float period) {
    // The curve divides by the period, so zero or less gets the same growth without the swing.
    if (period <= 0) return exponential;
    return [period](float t) { return easing::elastic(t, period); };
}

float usable(float rate) {
    // Zero, negative and NaN rates become 1, a straight line, which also keeps the division in
    // easeOut finite.
    return rate > 0 ? rate : 1;
}

}  // namespace

Action* easeIn(Action* action, float rate) {
    return ease(action, power(usable(rate)));
}
Action* easeOut(Action* action, float rate) {
    // Uses the inverse exponent instead of out: with rate 2, t = 0.25 gives 0.5, where
    // out(power(2)) would give 0.4375.
    return ease(action, power(1 / usable(rate)));
}
Action* easeInOut(Action* action, float rate) {
    return ease(action, inOut(power(usable(rate))));
}

Action* easeSineIn(Action* action) {
    return ease(action, sine);
}
Action* easeSineOut(Action* action) {
    return ease(action, out(sine));
}
Action* easeSineInOut(Action* action) {
    return ease(action, inOut(sine));
}

Action* easeExponentialIn(Action* action) {
    return ease(action, exponential);
}
Action* easeExponentialOut(Action* action) {
    return ease(action, out(exponential));
}
Action* easeExponentialInOut(Action* action) {
    return ease(action, inOut(exponential));
}

Action* easeElasticIn(Action* action, float period) {
    return ease(action, elastic(period));
}
Action* easeElasticOut(Action* action, float period) {
    return ease(action, out(elastic(period)));
}
Action* easeElasticInOut(Action* action, float period) {
    return ease(action, inOut(elastic(period)));
}

Action* easeBounceIn(Action* action) {
    return ease(action, bounce);
}
Action* easeBounceOut(Action* action) {
    return ease(action, out(bounce));
}
Action* easeBounceInOut(Action* action) {
    return ease(action, inOut(bounce));
}

Action* easeBackIn(Action* action) {
    return ease(action, back);
}
Action* easeBackOut(Action* action) {
    return ease(action, out(back));
}
Action* easeBackInOut(Action* action) {
    return ease(action, inOut(back));
}

}  // namespace engine::actions
