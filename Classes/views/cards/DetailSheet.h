#pragma once

#include <array>

#include "Classes/views/cards/FadingLayer.h"

class LCardViewMedium;
class MScrollView;
namespace mlib {
class MControl;
}

/// What the sheets of a character and of equipment share: a header with the picture, stars, name and level, and under
/// it a frame whose texts scroll.
class DetailSheet : public FadingLayer {
public:
    // The guide points at these.
    Property<Ref<engine::Layer>> layerStarContainer;
    Property<Ref<engine::Layer>> layerDetailInfo;

    /// The arrow shows while there is more to read below.
    void updateScrollSpriteArrow();
    /// Keeps that much of the page's foot clear of the sheet and its hint, for a bar of buttons laid over it.
    void keepFootClear(float height) { footRoom = height; }

protected:
    /// Between the blocks of the frame.
    static constexpr float BLOCK_GAP = 10;
    /// Above and below a text in its box, together.
    static constexpr float TEXT_PADDING = 10;

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    const engine::Node* opacityGauge() const override { return lblName; }

    /// `star` of the `slots` are lit.
    void showHeader(const std::string& name, unsigned star, unsigned slots, unsigned level, unsigned maxLevel);
    /// Sizes the frame to the content, as far as the page has room, and shows the content's top.
    void fitFrame(float pageHeight, float contentHeight);

    /// Gives a box and its background that height.
    static void resizeBox(engine::Layer* box, engine::Scale9Sprite* background, float height);
    /// Puts a text into the top left of a box of that height, `below` under its usual place.
    static void placeInBox(engine::Label* label, float boxHeight, float below = 0);
    static void explain(mlib::MControl* control, const std::string& text, const std::string& icon, float iconScale = 1);

    Ref<LCardViewMedium> viewCard;

private:
    struct Star {
        Ref<engine::Layer> slot;
        Ref<engine::Sprite> lit;
        Ref<engine::Sprite> glow;
    };

    void showStars(unsigned star, unsigned slots);

    Ref<engine::Layer> layerBaseInfo;
    Ref<engine::Sprite> spriteStage;
    Ref<engine::Node> nodeStarCenterHolder;
    std::array<Star, 6> stars;
    Ref<engine::Label> lblName;
    Ref<mlib::MControl> layerLevel;
    Ref<engine::Label> lblLevel;
    Ref<MScrollView> scrollViewDetail;
    Ref<engine::Scale9Sprite> spriteDetailBG;
    Ref<engine::Layer> layerDetailContent;
    Ref<engine::Sprite> spriteScrollArrow;
    /// The hint, under the sheet.
    Ref<engine::Layer> layerOperator;
    float footRoom = 0;
};
