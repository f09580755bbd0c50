#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// One finger on the screen. Locations are in world space: design points, y up.
struct Touch {
    int id = 0;
    Point location;
    Point previousLocation;
    Point startLocation;
    /// Set for a scroll view that may follow the finger although a button inside it swallowed the touch.
    bool isDragOnly = false;

    /// The last movement.
    Point delta() const { return location - previousLocation; }
    /// The movement since the finger came down.
    Point travel() const { return location - startLocation; }
};

}  // namespace engine
