#pragma once

#include "Classes/views/common/View.h"

class MScrollView;

/// The popup frame of rules and help: a title strip, a scrolling area and a tail strip with an arrow that says there is
/// more to read. Its layouts start from TipsFrame.ccbi.
class LTipsFrame : public engine::Layer, public engine::LayoutClient {
protected:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    /// The height of the area that scrolls for content of that height.
    float scrollHeightFor(float contentHeight) const;
    /// Makes `container` what scrolls, shows its top and fits the frame around it.
    void frame(engine::Node* container, float scrollHeight);

private:
    void onCloseTapped();
    void onScrollViewScrolling();
    void updateSpriteArrow();
    void bobArrow();
    void placeStrips(float visibleHeight);
    float usableHeight() const;

    Ref<engine::Layer> layerTitle;
    Ref<engine::Layer> layerTail;
    Ref<engine::Layer> layerHolder;
    Ref<engine::Scale9Sprite> spriteBG;
    Ref<engine::Scale9Sprite> spriteTipBG;
    Ref<engine::Label> lblTitle;
    Ref<engine::Button> btnClose;
    Ref<engine::Sprite> spriteArrow;
    Ref<MScrollView> scrollView;
};
