#pragma once

#include <string>
#include <vector>

#include "engine/render/PaintedNode.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// What an emitter emits. Times are seconds, angles degrees.
struct ParticleSettings {
    /// A number that each particle draws from `value` ± `variance`.
    struct Spread {
        float value = 0;
        float variance = 0;
    };
    static constexpr float ENDLESS = -1;
    static constexpr float SAME_AS_START = -1;

    /// Reads a property list. A missing or broken one is logged and emits nothing.
    static ParticleSettings load(const std::string& file);
    /// Flakes that drift down from a line as wide as the design area.
    static ParticleSettings snow(std::string image);

    std::string image;
    int maxParticles = 100;
    float duration = ENDLESS;
    /// Particles a second; 0 is as many as keep `maxParticles` alive.
    float emissionRate = 0;
    bool isAdditive = false;

    Spread life{1};
    /// Anticlockwise from the x axis.
    Spread angle{90};
    Spread speed;
    Spread x, y;
    Point gravity;
    Spread spin;
    Spread startSize{16};
    Spread endSize{SAME_AS_START};
    Color4 startColor, endColor;
};

/// An emitter that runs while on stage. Particles stay where they were born when it moves, so it leaves a trail.
class ParticleSystem : public PaintedNode {
public:
    static ParticleSystem* create(const std::string& file) { return create(ParticleSettings::load(file)); }
    static ParticleSystem* create(ParticleSettings settings) { return make<ParticleSystem>(std::move(settings)); }
    explicit ParticleSystem(ParticleSettings settings);

    /// Removes the node once emission has ended and the last particle has died.
    void setRemovesWhenFinished(bool removes) { removesWhenFinished_ = removes; }
    /// Ends emission; the living particles play out.
    void stop() { isEmitting_ = false; }
    bool isFinished() const { return !isEmitting_ && particles_.empty(); }
    std::size_t particleCount() const { return particles_.size(); }

    void onEnter() override;
    void update(float seconds) override;
    void draw(Renderer& renderer) override;

private:
    struct Particle {
        /// The emitter's position at birth, in its parent's space.
        Point birthplace;
        Point offset, velocity;
        float life, spin, startSize, endSize;
        float age = 0;
    };

    void emit(float seconds);
    Particle newParticle() const;

    ParticleSettings settings_;
    Ref<SpriteFrame> frame_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    /// The fraction of a particle carried over to the next frame.
    float owed_ = 0;
    bool isEmitting_ = true;
    bool removesWhenFinished_ = false;
};

}  // namespace engine
