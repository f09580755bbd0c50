#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/PaintedNode.h"
#include "engine/render/SpriteFrame.h"

namespace Json {
class Value;
}

namespace engine {

/// A figure of pictures hung on bones, which plays one named animation at a time while on stage.
class Skeleton : public PaintedNode {
public:
    /// Never null: unreadable files are logged and leave a figure without bones or animations.
    static Skeleton* create(const std::string& jsonFile, const std::string& atlasFile, float scale = 1);

    /// Seconds; 0 for an unknown animation.
    float duration(const std::string& animation) const;
    /// Starts an animation. `onComplete` runs when it first reaches its end, unless another has been started by then.
    /// An unknown one is logged and ends on the next frame.
    void play(const std::string& animation, bool loops, std::function<void()> onComplete = {});
    const std::string& currentAnimation() const { return current_; }
    /// Where the bone's pivot is now, in the skeleton's own space.
    Point bonePosition(const std::string& bone) const;

    void onEnter() override;
    void update(float seconds) override;
    void draw(Renderer& renderer) override;

private:
    struct Pose {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, opacity = 1;
    };
    struct Key {
        float time;
        Pose pose;
    };
    struct Bone {
        std::string name;
        /// An earlier bone, or negative for the root.
        int parent;
        Pose rest;
        Ref<SpriteFrame> frame;
        Point anchor;
        float z;
    };
    struct Clip {
        float duration = 0;
        std::map<std::string, std::vector<Key>> tracks;
    };
    struct PlacedBone {
        const Bone* bone;
        AffineTransform transform;
        float opacity;
    };

    static Pose readPose(const Json::Value& source);
    void read(const Json::Value& root);
    int indexOf(const std::string& bone) const;
    Pose animatedPose(const std::string& bone) const;
    std::vector<PlacedBone> placeBones() const;

    std::vector<Bone> bones_;
    std::map<std::string, Clip> clips_;
    std::string current_;
    std::function<void()> onComplete_;
    float time_ = 0;
    bool loops_ = false;
};

}  // namespace engine
