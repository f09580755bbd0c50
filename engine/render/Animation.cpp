/*
 * Builds frame animations and keeps them by name in a shared cache. Adding under a known name
 * replaces the earlier entry, and looking up an unknown one yields null.
 */
#include "engine/render/Animation.h"

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float frameDelay) {
    auto* animation = make<Animation>();
    for (SpriteFrame* frame : frames) animation->addFrame(frame);
    animation->frameDelay(frameDelay);
    return animation;
}

void Animation::addFrame(SpriteFrame* frame) {
    if (frame) frames_.emplace_back(frame);
}

AnimationCache& AnimationCache::shared() {
    // Made on first use and never destroyed, so it outlasts static objects that may still use it.
    static auto& cache = *new AnimationCache;
    return cache;
}

Animation* AnimationCache::find(const std::string& name) const {
    const auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second.get();
}

void AnimationCache::add(const std::string& name, Animation* animation) {
    animations_[name] = animation;
}

void AnimationCache::clear() {
    animations_.clear();
}

}  // namespace engine
