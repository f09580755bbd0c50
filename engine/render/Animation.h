#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Property.h"
#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// Frames shown one after another at a steady rate; the animate action plays it on a sprite.
class Animation : public Object {
public:
    /// Null frames are left out.
    static Animation* create(const std::vector<SpriteFrame*>& frames = {}, float frameDelay = 0);

    /// Seconds per frame.
    Property<float> frameDelay{0.0f};
    Property<unsigned> loops{1u};
    /// Whether the sprite gets its earlier frame back at the end.
    Property<bool> restoresOriginalFrame{false};

    void addFrame(SpriteFrame* frame);
    const std::vector<Ref<SpriteFrame>>& frames() const { return frames_; }
    /// Seconds for one pass through the frames.
    float duration() const { return static_cast<float>(frames_.size()) * frameDelay(); }

private:
    std::vector<Ref<SpriteFrame>> frames_;
};

class AnimationCache {
public:
    static AnimationCache& shared();

    Animation* find(const std::string& name) const;
    void add(const std::string& name, Animation* animation);
    void clear();

private:
    std::unordered_map<std::string, Ref<Animation>> animations_;
};

}  // namespace engine
