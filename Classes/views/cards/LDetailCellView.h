#pragma once

#include "Classes/views/cards/FadingLayer.h"

/// A block of a detail page: a title, a name on a bar, an icon and a description, all as its host's layout has them.
class LDetailCellView : public InLayout<LDetailCellView, FadingLayer> {
public:
    Property<Ref<engine::Label>> lblName;

private:
    void bind(engine::Bindings& layout) override;
    const engine::Node* opacityGauge() const override { return lblName(); }

    Ref<engine::Layer> layerTitle;
    Ref<engine::Label> lblTitle;
    Ref<engine::Layer> layerName;
    Ref<engine::Scale9Sprite> spriteNameBG;
    Ref<engine::Layer> layerIcon;
    Ref<engine::Sprite> spriteIcon;
    Ref<engine::Label> lblDesc;
};
