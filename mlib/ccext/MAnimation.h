#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <map>
#include <string>

namespace engine {
class Animation;
class Node;
}  // namespace engine

/// An effect of several frame animations that play together, read from a description:
///
///     <effect version="1.0.1">
///       <animation position="10,20" scale="2" rotation="45">
///         <animationName>spark</animationName> <frameCount>8</frameCount> <delayPerUnit>0.1</delayPerUnit>
///         <restoreOriginFrame>false</restoreOriginFrame> <loops>1</loops>
///       </animation>
///     </effect>
///
/// The frames of "spark" are "spark_00.png" and on, in the sheet "spark.plist".
class MAnimation : public engine::Object {
public:
    struct MAnimationProperty {
        engine::Point position;
        float scale = 1;
        float rotation = 0;
    };

    static MAnimation* create() { return engine::make<MAnimation>(); }

    /// Adds the animations of the file at that very path. Of two with one name the first stays.
    void loadFile(const std::string& path);
    engine::Animation* getAnimationByName(const std::string& name) const;
    /// Plays each animation on a new child of `sprite`, which goes away when it ends.
    void play(engine::Node* sprite) const;
    static void detachAnimatedSprite(engine::Node* node);

private:
    struct Layer {
        engine::Ref<engine::Animation> animation;
        MAnimationProperty property;
    };

    std::map<std::string, Layer> layers_;
};
