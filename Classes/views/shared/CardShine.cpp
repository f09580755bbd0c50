/*
 * Lays a moving band of light over card pictures with one shader that is shared through the cache.
 * The owner switches the shine on or off for its item, reseeds once, and calls apply before each
 * drawing. Phase and tilt are the same for all icons at a given frame, so the seed alone sets
 * neighbours apart.
 */
#include "Classes/views/shared/CardShine.h"

#include <cmath>

#include "Classes/utils/Tilt.h"
#include "engine/base/Random.h"
#include "engine/render/Shader.h"
#include "engine/scene/Director.h"
#include "mlib/ccext/MRemoteSprite.h"

namespace {

/// A band of light with a faint rainbow behind it crosses the picture now and then; tilting the phone pushes it.
constexpr const char* SOURCE = R"(
uniform vec2 u_Incline;
uniform float u_random;
uniform float u_phase;

void main() {
    vec4 color = spriteColor();
    vec2 point = spritePoint();
    float across = point.x * 0.6 + point.y * 0.4;
    float sweep = fract(u_phase + u_random + 0.3 * (u_Incline.x - u_Incline.y)) * 2.4 - 0.7;
    float away = across - sweep;
    float gleam = smoothstep(0.11, 0.0, abs(away)) + 0.5 * smoothstep(0.03, 0.0, abs(away + 0.17));
    vec3 foil = 0.5 + 0.5 * cos(6.2832 * (across * 1.5 + u_phase + vec3(0.0, 0.33, 0.67)));
    vec3 light = vec3(1.0, 0.95, 0.8) * gleam * 0.55 + foil * (0.07 + 0.2 * smoothstep(0.4, 0.0, abs(away)));
    gl_FragColor = vec4(color.rgb + light * (color.a - color.rgb), color.a);
}
)";
constexpr double SECONDS_PER_SWEEP = 3.2;

engine::Shader* shineShader() {
    auto& cache = engine::ShaderCache::shared();
    if (!cache.find(CardShine::SHADER_KEY)) cache.add(CardShine::SHADER_KEY, engine::Shader::create(SOURCE));
    return cache.find(CardShine::SHADER_KEY);
}

float sweepPhase() {
    // Time is counted in double and reduced to one sweep before it becomes a float, so precision
    // holds as the frame count grows. At 1/60 s per frame, frame 480 is 8 s, or 2.5 sweeps, which
    // gives phase 0.5.
    const double seconds = engine::director().frameCount() * static_cast<double>(engine::director().frameInterval());
    return static_cast<float>(std::fmod(seconds / SECONDS_PER_SWEEP, 1.0));
}

}  // namespace

void CardShine::registerShader() {
    shineShader();
}

void CardShine::reseed() {
    seed_ = static_cast<float>(engine::random::unit());
}

void CardShine::apply(std::initializer_list<mlib::MRemoteSprite*> pictures) const {
    for (const auto* picture : pictures) {
        auto* sprite = picture ? picture->getSprite() : nullptr;
        if (!sprite) continue;
        if (isOn_ && picture->isVisible()) {
            sprite->setShader(shineShader());
            sprite->setUniform("u_Incline", engine::Point{g_acceX, g_acceY});
            sprite->setUniform("u_random", seed_);
            sprite->setUniform("u_phase", sweepPhase());
        } else if (sprite->shader()) {
            // Reached when the shine is off and also when the picture is hidden, so a reused icon
            // does not keep the shader of its former item.
            sprite->setShader(nullptr);
        }
    }
}
