#pragma once

#include "engine/render/Blend.h"
#include "engine/scene/Node.h"

namespace engine {

struct Paint;

/// A node that draws something of its own, tinted by its displayed colour and opacity.
class PaintedNode : public Node {
public:
    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    Paint displayedPaint() const;

private:
    Blend blend_;
};

/// One colour seen through another.
Color4 modulate(Color4 color, Color4 tint);

}  // namespace engine
