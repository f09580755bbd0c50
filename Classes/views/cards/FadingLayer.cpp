/*
 * Reads the fade from one gauge node but writes it to all children.
 */
#include "Classes/views/cards/FadingLayer.h"

#include "Classes/utils/Nodes.h"

uint8_t FadingLayer::opacity() const {
    const Node* gauge = opacityGauge();
    // Without a gauge, the layer's own opacity answers.
    return gauge ? gauge->opacity() : Layer::opacity();
}

void FadingLayer::setOpacity(uint8_t opacity) {
    lutils::set_opacity_for_all_children(this, opacity);
}
