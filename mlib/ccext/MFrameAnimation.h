#pragma once

#include <string>

namespace engine {
class Animation;
}

/// Animations made of whole sprite sheets.
class MFrameAnimation {
public:
    /// Every frame of "fx.plist" and of its continuations "fx-2.plist" to "fx-9.plist", in the order of their numbers.
    /// It is built once, so the first caller's rate holds. Never null: a missing sheet gives no frames.
    static engine::Animation* createAnimation(const std::string& sheet, float framesPerSecond);
};
