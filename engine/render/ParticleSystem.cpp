/*
 * Turns a property list into emitter settings and runs the particles they describe. Each emitter
 * owns a copy of its settings, so the shared store of loaded files stays as it was read. A frame's
 * update ages and moves the living, drops the dead, then emits into the room they left. Drawing
 * changes no particle: size, turn and colour all follow from its age.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/files/Files.h"
#include "engine/files/Plist.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

using Spread = ParticleSettings::Spread;

// Keeps the divisions by life finite, both for the default emission rate and for a particle's
// progress.
constexpr float SHORTEST_LIFE = 0.01f;

// An absent key leaves the number as it was, so the defaults in ParticleSettings hold.
void read(const Plist& source, const std::string& key, float& number) {
    if (source[key]) number = source[key].asFloat();
}

void read(const Plist& source, const std::string& key, Spread& spread) {
    read(source, key, spread.value);
    // "life" pairs with "lifeVariance"; either may be given without the other.
    read(source, key + "Variance", spread.variance);
}

Color4 colorOf(const Plist& source, Color4 fallback) {
    const std::vector<float> parts = source.asNumbers();
    return parts.size() == 4 ? Color4(parts[0], parts[1], parts[2], parts[3]) : fallback;
}

float pick(Spread spread) {
    return spread.variance == 0 ? spread.value : spread.value + spread.variance * (2 * random::unit() - 1);
}

Color4 mix(Color4 from, Color4 to, float share) {
    // The cast drops the fraction: halfway from 0 to 255 is 127.
    const auto channel = [share](float a, float b) { return static_cast<int>(std::lerp(a, b, share)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

ParticleSettings readSettings(const std::string& file) {
    ParticleSettings settings;
    const Plist source = Plist::load(file);
    if (source["image"].asString().empty()) {
        if (source) log::error("The particle file %s names no image", file.c_str());
        // With no duration the first emit() stops before a particle is born, so the node counts as
        // finished.
        settings.duration = 0;
        return settings;
    }
    settings.image = imageBeside(file, source["image"].asString());
    if (source["maxParticles"]) settings.maxParticles = source["maxParticles"].asInt();
    settings.isAdditive = source["additive"].asBool();
    read(source, "duration", settings.duration);
    read(source, "emissionRate", settings.emissionRate);
    read(source, "life", settings.life);
    read(source, "angle", settings.angle);
    read(source, "speed", settings.speed);
    read(source, "x", settings.x);
    read(source, "y", settings.y);
    read(source, "gravityX", settings.gravity.x);
    read(source, "gravityY", settings.gravity.y);
    read(source, "spin", settings.spin);
    read(source, "startSize", settings.startSize);
    read(source, "endSize", settings.endSize);
    settings.startColor = colorOf(source["startColor"], {});
    // Without an end colour the particles keep their start colour for life.
    settings.endColor = colorOf(source["endColor"], settings.startColor);
    return settings;
}

}  // namespace

ParticleSettings ParticleSettings::load(const std::string& file) {
    // Read once a file: an effect that sends a spark at each blow read the list each time, a millisecond of its frame.
    // A download that shadows the file is found at another place.
    static auto& loaded = *new std::unordered_map<std::string, ParticleSettings>;
    const std::string path = files::find(file);
    if (const auto known = loaded.find(path); !path.empty() && known != loaded.end()) return known->second;
    ParticleSettings settings = readSettings(file);
    // Failures are not kept, so a file without an image is read again at the next call.
    if (!path.empty() && !settings.image.empty()) loaded.emplace(path, settings);
    return settings;
}

ParticleSettings ParticleSettings::snow(std::string image) {
    ParticleSettings settings;
    settings.image = std::move(image);
    settings.life = {8, 2};
    settings.angle = {-90, 5};
    settings.speed = {60, 20};
    settings.x = {0, 320};
    settings.endColor = {colors::WHITE, 0};
    return settings;
}

// The frame is looked up through settings_, as the parameter has been moved from by then;
// settings_ must stay declared before frame_.
ParticleSystem::ParticleSystem(ParticleSettings settings)
    : settings_(std::move(settings)), frame_(SpriteFrame::named(settings_.image)) {
    if (settings_.isAdditive) setBlend(Blend::additive());
    if (settings_.emissionRate <= 0) {
        // 100 particles that live 4 seconds need 25 births a second to replace the dead.
        settings_.emissionRate = settings_.maxParticles / std::max(settings_.life.value, SHORTEST_LIFE);
    }
}

void ParticleSystem::onEnter() {
    PaintedNode::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += settings_.gravity * seconds;
        particle.offset += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (isEmitting_) emit(seconds);
    // Comes last, since removal may release this node.
    if (removesWhenFinished_ && isFinished()) removeFromParent();
}

void ParticleSystem::emit(float seconds) {
    // The last frame counts only up to the end: with a duration of 1 and 0.9 elapsed, a frame of
    // 0.25 emits for 0.1. A negative duration never gets here.
    if (settings_.duration >= 0 && elapsed_ + seconds >= settings_.duration) {
        seconds = settings_.duration - elapsed_;
        stop();
    }
    elapsed_ += seconds;
    const float room = settings_.maxParticles - static_cast<float>(particles_.size());
    // At 25 a second, a frame of 0.05 owes 1.25: one is born and 0.25 is carried over. The cap at
    // the free room keeps a full emitter from saving up a burst.
    for (owed_ = std::min(owed_ + settings_.emissionRate * seconds, room); owed_ >= 1; --owed_) {
        particles_.push_back(newParticle());
    }
}

ParticleSystem::Particle ParticleSystem::newParticle() const {
    const float angle = toRadians(pick(settings_.angle));
    // Drawn once and kept, so that a particle whose end size is the same as its start reuses its
    // own draw, not a new one.
    const float startSize = std::max(pick(settings_.startSize), 0.0f);
    return {.birthplace = position(),
            .offset = {pick(settings_.x), pick(settings_.y)},
            .velocity = Point{std::cos(angle), std::sin(angle)} * pick(settings_.speed),
            .life = std::max(pick(settings_.life), SHORTEST_LIFE),
            .spin = pick(settings_.spin),
            .startSize = startSize,
            .endSize = settings_.endSize.value < 0 ? startSize : std::max(pick(settings_.endSize), 0.0f)};
}

void ParticleSystem::draw(Renderer& renderer) {
    // A zero scale leaves the transform without an inverse.
    if (!frame_ || scaleX() == 0 || scaleY() == 0) return;
    const Paint base = displayedPaint();
    const AffineTransform parentToNode = nodeToParent().inverted();
    const Point emitter = parentToNode.apply(position());
    // Oldest first, so newer particles cover older ones.
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        const float size = std::lerp(particle.startSize, particle.endSize, progress);
        const float turn = toRadians(particle.spin * particle.age);
        // Size is folded into the rotation, which lets a unit square centred on the particle be
        // drawn below.
        const float cosine = std::cos(turn) * size, sine = std::sin(turn) * size;
        // While the emitter stays put the first two terms cancel and leave the offset; once it
        // moves, their difference shifts the particle back to where it was born.
        const Point place = parentToNode.apply(particle.birthplace) - emitter + particle.offset;
        const LocalSpace space(renderer, {cosine, -sine, sine, cosine, place.x, place.y});

        const Color4 color = modulate(mix(settings_.startColor, settings_.endColor, progress), base.color);
        renderer.drawImage(*frame_->texture(), frame_->rect(), {-0.5f, -0.5f, 1, 1}, {color, base.blend});
    }
}

}  // namespace engine
