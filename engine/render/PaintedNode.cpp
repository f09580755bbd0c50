/*
 * Builds a node's paint from its displayed state and tints colours by channel: 200 under 128
 * becomes 100.
 */
#include "engine/render/PaintedNode.h"

#include "engine/render/Renderer.h"

namespace engine {

Paint PaintedNode::displayedPaint() const {
    return {{displayedColor(), displayedOpacity()}, blend_};
}

Color4 modulate(Color4 color, Color4 tint) {
    return {color.r * tint.r / 255, color.g * tint.g / 255, color.b * tint.b / 255, color.a * tint.a / 255};
}

}  // namespace engine
