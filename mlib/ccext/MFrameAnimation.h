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
    /// Has the files that building the sheet's animation looks for looked up ahead, on another thread: the sheet, its
    /// first continuation, which is mostly missing from every search path, and the picture named like the sheet; and
    /// the sheet read.
    static void lookAhead(const std::string& sheet);
};
