#pragma once

/// Curves from progress to the progress shown, each in its slow-start form.
namespace engine::easing {

float bounce(float t);
float back(float t);
float elastic(float t, float period);

}  // namespace engine::easing
