#pragma once

#include <array>

#include "engine/base/Prelude.h"

/// The path of one figure that leaps across the field; it is the user object of the figure's sprite.
class LVavudMoveControl : public engine::Object {
public:
    static constexpr unsigned LEGS = 3;

    static LVavudMoveControl* create() { return make<LVavudMoveControl>(); }

    /// The start, two turning points and the landing.
    Property<std::array<Point, LEGS + 1>> position;
    /// The leg that comes next.
    Property<unsigned> index;
};
