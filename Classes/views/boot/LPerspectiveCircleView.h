#pragma once

#include <vector>

#include "engine/base/Prelude.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

/// Cards on a turntable seen at an angle: the further back, the smaller and darker. A drag turns it, and it always
/// settles on the next card in that direction, whose index becomes the client state's role.
class LPerspectiveCircleView : public engine::Layer {
public:
    // Posted on the client state.
    static constexpr const char* EVENT_ROLE = "event_role";
    static constexpr const char* EVENT_START_MOVE = "event_firstcard_role_start_move";

    static LPerspectiveCircleView* create(Size size) { return make<LPerspectiveCircleView>(size); }
    explicit LPerspectiveCircleView(Size size);

    /// The card's tag must be its index, by which the effect finds it.
    void addPersNode(engine::Node* card);
    /// At 0 the card in place stands at the right end; at -90, at the front.
    void setAngle(float degrees);
    void setCurrentShow(int index);
    /// Turns by one card: forward for a positive distance, which is also its head start in points.
    void autoRotate(int distance);
    void showCard();
    void showSpecialEffect();

    void onEnter() override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

private:
    int cardCount() const { return static_cast<int>(cards_.size()); }
    float radius() const { return width() / 2; }
    /// From one card to the next: in radians, and in points of drag.
    float step() const;
    float spacing() const { return step() * radius(); }
    float travelIn(float seconds) const;

    void placeCard(engine::Node* card, float angle) const;
    void settleStep(float seconds);
    void autoStep(float seconds);
    bool turnTo(float distance);

    std::vector<Ref<engine::Node>> cards_;
    Ref<engine::Sprite> effect_;
    int currentIndex_ = 0;
    /// How far the ring has been turned since the card in place changed, in points.
    float offset_ = 0;
    /// The same for the running settle or automatic turn; it is not reset when the card changes.
    int turn_ = 0;
    float angleOffset_ = 0;
    bool hasTouchJustBegun_ = false;
};
