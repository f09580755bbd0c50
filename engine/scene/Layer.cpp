/*
 * Builds layers on top of `Node`: a plain one that starts at the size of the design area, and one
 * that fills its content rectangle with its displayed colour and opacity.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() {
    return make<Layer>();
}

Layer* Layer::create(Size size) {
    Layer* layer = create();
    layer->setContentSize(size);
    return layer;
}

Layer::Layer() {
    // The position places the bottom-left corner, while the central anchor still makes scaling and
    // rotation turn about the middle.
    setIgnoresAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(winSize());
}

LayerColor* LayerColor::create() {
    return make<LayerColor>();
}

LayerColor* LayerColor::create(Color4 color) {
    return make<LayerColor>(color);
}

LayerColor* LayerColor::create(Color4 color, Size size) {
    LayerColor* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

LayerColor::LayerColor() : LayerColor(Color4{0, 0, 0, 0}) {}

LayerColor::LayerColor(Color4 color) {
    setFill(color);
}

void LayerColor::setFill(Color4 color) {
    setColor(color.rgb());
    setOpacity(color.a);
}

void LayerColor::draw(Renderer& renderer) {
    if (const uint8_t alpha = displayedOpacity())
        renderer.fillRect({0, 0, width(), height()}, {displayedColor(), alpha}, blend_);
}

bool LayerColor::wheelTurned(Point world, float) {
    // Tests the layer's own opacity, not the displayed one, so a faded parent does not let the
    // wheel through.
    return swallowsTouches() && opacity() > 0 && containsWorldPoint(world);
}

}  // namespace engine
