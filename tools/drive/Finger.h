#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
}

namespace drive {

class Session;
class Target;

/// Where a touch goes, and the node that it is meant for, if any.
struct Aim {
    engine::Point point;
    engine::Ref<engine::Node> node;
};

/// Waits until the target shows, stands still and is not behind a modal layer.
Aim aimAt(Session& session, const Target& target);

/// Puts the finger down. Fails when something other than what it is meant for takes the touch.
void press(Session& session, const Aim& aim);
/// Moves the finger in a straight line and lets it rest there, so that nothing glides on when it is lifted.
void slide(Session& session, engine::Point to);
void lift(Session& session);

void tap(Session& session, const Aim& aim);

}  // namespace drive
