#pragma once

#include "Classes/views/common/View.h"

/// Stops a fight while the bag is full of cards, and offers to sell some, to use some up or to buy more room.
///
///     if (LMainCapacityPromptView::showIfBagIsFull()) return;
class LMainCapacityPromptView : public FromLayout<LMainCapacityPromptView, "MainCapacityPromptView.ccbi"> {
public:
    enum class SellButton { Always, OnceSellingIsOpen };

    /// Whether the bag is full, and so the prompt was shown.
    static bool showIfBagIsFull(SellButton sellButton = SellButton::Always);

    Property<Ref<engine::Button>> btnSell;

    /// The opener calls it, once.
    void reloadData();
    /// Fits the prompt to its message.
    void adjust();

private:
    void bind(engine::Bindings& layout) override;

    Ref<engine::Scale9Sprite> spriteBG;
    Ref<engine::Layer> layerTitle;
    Ref<engine::Label> lblTitle;
    Ref<engine::Layer> layerText;
    Ref<engine::Scale9Sprite> spriteTextBG;
    Ref<engine::Label> lblText;
    Ref<engine::Layer> layerOperate;
};
