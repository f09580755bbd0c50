#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Action;
class Node;
class Sprite;
}  // namespace engine

/// A sprite showing the first frame of an effect sheet, and the action that plays the sheet once. Both are
/// autoreleased, so use them in the frame that made them. An empty name shows nothing and takes no time.
struct SheetEffect {
    static constexpr int RATE = 24;
    static constexpr int SLOW_RATE = 12;
    /// Sheets are drawn at half their size on screen.
    static constexpr float SCALE = 2;

    explicit SheetEffect(const std::string& name, int framesPerSecond = RATE, float scale = SCALE);

    /// Loads the sheet ahead of its use, and has its picture decoded.
    static void preload(const std::string& name);
    /// Whether the sheet's list of frames has been read, so that loading it costs no more than a look-up.
    static bool isRead(const std::string& name);
    /// Has the files of the sheet looked up on another thread, ahead of `preload`.
    static void lookAhead(const std::string& name);

    SheetEffect& anchored(engine::Point anchor);
    SheetEffect& scaledBy(float factor);
    SheetEffect& turned(float degrees);
    /// Turns a picture that points up to point from `from` at `to`.
    SheetEffect& aimed(engine::Point from, engine::Point to);
    /// `position` is in the parent's space.
    SheetEffect& addTo(engine::Node* parent, engine::Point position);
    SheetEffect& addAtWorld(engine::Node* parent, engine::Point world);
    /// It arrives with its last frame. Call it after adding.
    SheetEffect& flyingTo(engine::Point world);
    /// One more step between the last frame and the removal.
    SheetEffect& then(engine::Action* step);

    /// Hides it for `seconds`, plays it with a skill's sound, and removes it. Answers how long all that takes.
    float playAfter(float seconds, const std::string& sound = "");
    void loop();
    float duration() const;

    engine::Sprite* sprite;
    engine::Action* play;
};
