#pragma once

#include "Classes/views/common/View.h"

namespace engine {
class ClippingNode;
class DrawNode;
}  // namespace engine
class LCardViewSmall;

/// The reel that reveals the protect event's award: the rewards won, then others only for show in random order,
/// scroll sideways through a window that opens from a thin line, slow down and stop with the first reward won in the
/// middle. Then the preview of the award opens and "event_effect" goes out on the client state.
class LEffectView : public engine::Layer {
public:
    static constexpr const char* EVENT_EFFECT = "event_effect";
    static constexpr int CLIPPER_TAG = 101;
    static constexpr int STRIP_TAG = 102;

    static LEffectView* create();

    /// The node that becomes the window; its size is the window's, and it carries the icons.
    void setData(engine::Node* node) { strip = node; }
    bool start();
    /// Fills the strip with the icons and answers it.
    virtual engine::Node* content();
    void funAction();
    void run(float dt);
    void closeView();

private:
    void stopReel();

    engine::Node* strip = nullptr;
    Ref<engine::ClippingNode> clipper;
    Ref<engine::DrawNode> stencil;
    Array<LCardViewSmall> cards;
    float iconWidth = 0;
    int windowWidth = 0;
    float elapsed = 0;
    float speed = 0;
    bool decelerating = false;
    double deceleration = 0;
    float travelled = 0;
    bool stopped = false;
};
