#pragma once

// What the pages of the altar share: their guide, their effects and their answers to a failed request.

#include <functional>
#include <string>

#include "Classes/views/common/View.h"

class LHttpResponse;
class LMemory;

namespace growth {

enum Conversation : unsigned {
    GUIDE_NONE = 0,
    GUIDE_ENHANCE_TARGET_SLOT = 31,
    GUIDE_ENHANCE_TARGET_ROW = 32,
    GUIDE_ENHANCE_MATERIAL_SLOT = 33,
    GUIDE_ENHANCE_MATERIAL_ROW = 34,
    GUIDE_ENHANCE_MATERIAL_OK = 35,
    GUIDE_ENHANCE_BUTTON = 36,
    GUIDE_BACK_HOME = 37,
    GUIDE_EVOLVE_TAB = 47,
    GUIDE_EVOLVE_SLOT = 48,
    GUIDE_EVOLVE_ROW = 49,
    GUIDE_EVOLVE_BUTTON = 50,
    GUIDE_EVOLVED = 51,
    GUIDE_SKILLS_TAB = 158,
    GUIDE_SKILLS_PAGE = 159,
};

LMemory& memory();

bool isEnhanceGuided();
/// Shows a step of the enhancing guide and reports it under `eventName`.
void showEnhanceStep(Conversation step, const char* eventName, engine::Node* target);
/// Moves the guide on to `next` if it stands at `step`, and tells whether it did.
bool advanceGuide(Conversation step, Conversation next);
/// Marks a part of the guide as done, here and on the server.
void finishGuide(unsigned newbieFlag);

/// Keeps LMemory::isGrowthing set while any page lives; the next page is built before the last one goes.
class GrowthFlag {
public:
    GrowthFlag();
    GrowthFlag(const GrowthFlag&) = delete;
    ~GrowthFlag();

private:
    static inline int holders = 0;
};

/// A sheet's animation and the sprite that is to play it.
struct Effect {
    static constexpr int SLOW = 12;
    static constexpr int FAST = 24;

    Effect(const std::string& name, engine::Node* parent, Point position, Point anchor = {0.5f, 0.5f},
           int framesPerSecond = SLOW);

    engine::Action* animation;
    engine::Sprite* sprite;
    float seconds;
};

/// The lights that run round a slot. They start hidden.
engine::Sprite* addRotatingFrame(engine::Node* parent, Point center);
/// Where a point of `node` lies in `view`.
Point pointIn(const engine::Node* view, const engine::Node* node, Point local = {});
/// Fades out and in for ever, calling `whileDark` in between.
void blink(engine::Node* node, std::function<void()> whileDark = {});
/// Stops the node's actions and makes it opaque.
void steady(engine::Node* node);

/// A popup of the design size that takes every touch.
void popupCover(engine::Layer* cover);
/// Closes the popup, if there is one, and forgets it.
void closeCover(Ref<engine::Layer>& cover);

/// Offers a retry after a lost connection, and a reload when the server's cards differ from ours, which it says with
/// `outOfSyncCode`. Other failures are left to the common handler.
void answerFailure(LHttpResponse& reply, unsigned outOfSyncCode, std::function<void()> onRetry = {});

}  // namespace growth
