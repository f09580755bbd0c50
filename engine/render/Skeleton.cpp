/*
 * Reads a figure of bones and keyed animations from JSON and draws its pictures posed for the
 * current time. play only records what runs; update moves the time, and both draw and bonePosition
 * work out the bones afresh from it through placeBones. Bones stay in file order and refer to
 * their parents by index, which the placing relies on.
 */
#include "engine/render/Skeleton.h"

#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Renderer.h"

namespace engine {

Skeleton* Skeleton::create(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    auto* skeleton = make<Skeleton>();
    skeleton->setScale(scale);
    try {
        Json::Value root;
        // A missing file becomes an empty text, which the parser refuses with an exception, so it
        // ends in the catch below.
        std::istringstream(files::read(jsonFile).value_or("")) >> root;
        // Comes before read, which looks up the bones' pictures by name and finds frames of this
        // sheet only once they are cached.
        SpriteFrameCache::shared().loadSheet(atlasFile);
        skeleton->read(root);
    } catch (const Json::Exception& failure) {
        log::error("Cannot read the skeleton %s: %s", jsonFile.c_str(), failure.what());
        // The failure may come halfway through read, so what was read until then is dropped.
        skeleton->bones_.clear();
        skeleton->clips_.clear();
    }
    return skeleton;
}

// A missing number reads as 0, so scale and opacity name 1 as their default; otherwise a key that
// gives only x would hide the bone.
Skeleton::Pose Skeleton::readPose(const Json::Value& source) {
    return {source["x"].asFloat(),
            source["y"].asFloat(),
            source["rotation"].asFloat(),
            source.get("scaleX", 1).asFloat(),
            source.get("scaleY", 1).asFloat(),
            source.get("opacity", 1).asFloat()};
}

void Skeleton::read(const Json::Value& root) {
    for (const Json::Value& bone : root["bones"]) {
        const Point anchor{bone.get("anchorX", 0.5).asFloat(), bone.get("anchorY", 0.5).asFloat()};
        // Finds only bones already read, so a parent listed later, like an unknown one, gives -1
        // and makes the bone a root.
        const int parent = bone.isMember("parent") ? indexOf(bone["parent"].asString()) : -1;
        bones_.push_back({bone["name"].asString(), parent, readPose(bone), SpriteFrame::named(bone["image"].asString()),
                          anchor, bone["z"].asFloat()});
    }
    for (const std::string& name : root["animations"].getMemberNames()) {
        const Json::Value& animation = root["animations"][name];
        Clip& clip = clips_[name];
        clip.duration = animation["duration"].asFloat();
        for (const std::string& bone : animation["tracks"].getMemberNames()) {
            for (const Json::Value& key : animation["tracks"][bone]) {
                clip.tracks[bone].push_back({key["time"].asFloat(), readPose(key)});
            }
        }
    }
}

int Skeleton::indexOf(const std::string& name) const {
    const auto found = std::find_if(bones_.begin(), bones_.end(), [&](const Bone& bone) { return bone.name == name; });
    return found == bones_.end() ? -1 : static_cast<int>(found - bones_.begin());
}

float Skeleton::duration(const std::string& animation) const {
    const auto clip = clips_.find(animation);
    return clip == clips_.end() ? 0 : clip->second.duration;
}

void Skeleton::play(const std::string& animation, bool loops, std::function<void()> onComplete) {
    if (!clips_.empty() && !clips_.contains(animation)) log::error("No skeleton animation %s", animation.c_str());
    current_ = animation;
    loops_ = loops;
    onComplete_ = std::move(onComplete);
    time_ = 0;
}

Point Skeleton::bonePosition(const std::string& bone) const {
    const int index = indexOf(bone);
    return index < 0 ? Point{} : placeBones()[index].transform.apply(Point{});
}

void Skeleton::onEnter() {
    PaintedNode::onEnter();
    scheduleUpdate();
}

void Skeleton::update(float seconds) {
    const float length = duration(current_);
    time_ += seconds;
    if (time_ < length) return;
    // With a length of 2, a loop at 4.5 goes on at 0.5, while a single run stays at 2.
    time_ = loops_ && length > 0 ? std::fmod(time_, length) : length;
    // The callback is taken out first, so it runs once even for a loop, and is called last, so it
    // may call play without its new state being overwritten.
    if (const auto onComplete = std::exchange(onComplete_, nullptr)) onComplete();
}

Skeleton::Pose Skeleton::animatedPose(const std::string& bone) const {
    const auto clip = clips_.find(current_);
    // The default pose changes nothing when combined with the rest pose.
    if (clip == clips_.end() || !clip->second.tracks.contains(bone)) return {};
    const std::vector<Key>& keys = clip->second.tracks.at(bone);
    const auto next = std::find_if(keys.begin(), keys.end(), [this](const Key& key) { return key.time > time_; });
    // A track comes into being with its first key, so there is a key to point at here.
    if (next == keys.begin()) return next->pose;
    if (next == keys.end()) return keys.back().pose;

    const Key& previous = next[-1];
    const float share = (time_ - previous.time) / (next->time - previous.time);
    // Slows down at both keys. Between keys at 1 and 3 seconds, time 1.5 gives share 0.25 and
    // eased 0.15625, so an x going from 0 to 64 stands at 10.
    const float eased = share * share * (3 - 2 * share);
    const auto mix = [&](float Pose::*field) { return std::lerp(previous.pose.*field, next->pose.*field, eased); };
    return {mix(&Pose::x),      mix(&Pose::y),      mix(&Pose::rotation),
            mix(&Pose::scaleX), mix(&Pose::scaleY), mix(&Pose::opacity)};
}

std::vector<Skeleton::PlacedBone> Skeleton::placeBones() const {
    std::vector<PlacedBone> placed;
    for (const Bone& bone : bones_) {
        const Pose& rest = bone.rest;
        const Pose pose = animatedPose(bone.name);
        const float turn = toRadians(rest.rotation + pose.rotation), cosine = std::cos(turn), sine = std::sin(turn);
        const float scaleX = rest.scaleX * pose.scaleX, scaleY = rest.scaleY * pose.scaleY;
        const AffineTransform local{cosine * scaleX, -sine * scaleX,  sine * scaleY,
                                    cosine * scaleY, rest.x + pose.x, rest.y + pose.y};
        // The parent has a lower index, so it is already placed. Transform and opacity thus pass
        // down the whole chain.
        const PlacedBone parent = bone.parent < 0 ? PlacedBone{nullptr, {}, 1} : placed[bone.parent];
        placed.push_back({&bone, local.then(parent.transform), parent.opacity * rest.opacity * pose.opacity});
    }
    return placed;
}

void Skeleton::draw(Renderer& renderer) {
    const Paint base = displayedPaint();
    std::vector<PlacedBone> placed = placeBones();
    // Bones of equal z stay in file order. Only this copy is sorted, as bonePosition needs
    // placeBones to keep the order of bones_.
    std::stable_sort(placed.begin(), placed.end(), [](auto& a, auto& b) { return a.bone->z < b.bone->z; });
    for (const auto& [bone, transform, opacity] : placed) {
        if (!bone->frame) continue;
        const Size size = bone->frame->size();
        const Rect target{{-bone->anchor.x * size.width, -bone->anchor.y * size.height}, size};
        const Color4 color(base.color.rgb(), base.color.a * std::clamp(opacity, 0.0f, 1.0f));
        const LocalSpace space(renderer, transform);
        renderer.drawImage(*bone->frame->texture(), bone->frame->rect(), target, {color, base.blend});
    }
}

}  // namespace engine
