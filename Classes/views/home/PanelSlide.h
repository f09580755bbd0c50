#pragma once

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

// How the parts of the information panels come and go.

inline constexpr float PANEL_SLIDE_SECONDS = 0.3f;
/// How far a part goes sideways, or up, to be out of sight.
inline constexpr float PANEL_SHIFT = 400;
inline constexpr float PANEL_LIFT = 200;

/// Springs in after a pause, or leaves at once.
inline void slidePanelPart(engine::Node* part, engine::Point in, engine::Point out, bool show,
                           engine::Action* onArrival = nullptr) {
    using namespace engine::actions;
    part->stopAllActions();
    part->setPosition(show ? out : in);
    if (show)
        part->runAction(
            sequence(delay(PANEL_SLIDE_SECONDS), easeElasticOut(moveTo(PANEL_SLIDE_SECONDS, in), 1), onArrival));
    else
        part->runAction(moveTo(PANEL_SLIDE_SECONDS, out));
}

/// The halves rest in their parent's bottom corners.
inline void slidePanelHalves(engine::Node* left, engine::Node* right, bool show) {
    const float width = left->parent()->width();
    slidePanelPart(left, {0, 0}, {-PANEL_SHIFT, 0}, show);
    slidePanelPart(right, {width, 0}, {width + PANEL_SHIFT, 0}, show);
}
