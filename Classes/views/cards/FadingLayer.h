#pragma once

#include "Classes/views/common/View.h"

/// A layer that fades as a whole: it hands its opacity to everything in it, and takes no colour.
class FadingLayer : public engine::Layer, public engine::LayoutClient {
public:
    uint8_t opacity() const override;
    void setOpacity(uint8_t opacity) override;
    Color3 color() const override { return {0, 0, 0}; }
    void setColor(Color3) override {}

protected:
    /// The descendant whose opacity stands for the layer's.
    virtual const engine::Node* opacityGauge() const = 0;
};
