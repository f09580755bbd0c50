#pragma once

#include "engine/base/Prelude.h"

namespace engine {
class Bindings;
class Sprite;
}  // namespace engine
namespace mlib {
class MRemoteSprite;
}
class LCardViewSmall;
class LStageConfigSpec;

/// A stage's square picture in a cell, from "StagePicture.ccbi": its boss's card, or else its image in a frame.
class StagePicture {
public:
    void bind(engine::Bindings& layout);
    void show(const LStageConfigSpec& stage);

    Property<Ref<LCardViewSmall>> cardStageIcon;

private:
    Ref<mlib::MRemoteSprite> spriteIcon;
    Ref<engine::Sprite> spriteWhiteBG;
};
