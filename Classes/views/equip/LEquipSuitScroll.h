#pragma once

#include "Classes/views/common/View.h"
#include "engine/render/ClippingNode.h"

class LUserCard;

/// The banner that unrolls over the evolution page when an evolution completes a suit, naming the bonus gained.
class LEquipSuitScroll : public FromLayout<LEquipSuitScroll, "EquipSuitScroll.ccbi"> {
public:
    Property<Ref<LUserCard>> userCard;

    void showEquipSuitTips(LUserCard* card);
    /// One step of the unrolling.
    void scrollView(float seconds);
    void reloadData() {}

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void setWindow();

    Ref<engine::Layer> layerBg;
    Ref<engine::Sprite> spriteIcon, spriteScroll_1, spriteScroll_2;
    Ref<engine::Label> lblDesc, lblProperty;
    Ref<engine::ClippingNode> clipper;
    Ref<engine::LayerColor> window;
    float windowLeft = 0;
    float windowWidth = 0;
};
