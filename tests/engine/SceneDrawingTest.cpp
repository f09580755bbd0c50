/*
 * Draws a stage into an offscreen GL context and compares single pixels with the expected colours.
 * A test arranges nodes in the fixture's scene, then picture renders the director's current state
 * and colorAt reads one point of it. Since a new picture is drawn for a colour query, changes to
 * the nodes show up in the next check.
 */
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/Slider.h"
#include "engine/render/GlContext.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Texture.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

struct SceneDrawingTest : support::StageTest {
    static constexpr int SIDE = 200;

    // A fatal failure here keeps the test body from running without a context.
    void SetUp() override { ASSERT_TRUE(context); }

    static LayerColor* box(Color3 color, Size size) { return LayerColor::create(color, size); }
    static Scale9Sprite* plate(Color3 color) {
        return Scale9Sprite::create(SpriteFrame::create(Texture::create(Image::create(9, 9, color))));
    }

    Image* picture() {
        Renderer& renderer = context->renderer();
        renderer.beginFrame({0, 0, SIDE, SIDE}, {SIDE, SIDE});
        director().draw(renderer);
        renderer.endFrame();
        return renderer.capture();
    }
    // Image rows run from the top and scene coordinates from the bottom, so y 60 is read from row
    // 200-1-60 = 139.
    Color3 colorAt(int x, int y) { return picture()->pixel(x, SIDE - 1 - y).rgb(); }

    std::unique_ptr<GlContext> context = GlContext::openOffscreen(SIDE, SIDE);
};

TEST_F(SceneDrawingTest, DrawsByZOrderAndClipsAScrollView) {
    ScrollView* view = add(ScrollView::create({100, 100}));
    view->setPosition(50, 50);
    LayerColor* content = add(box(colors::RED, {40, 500}), view);
    // A negative z puts the blue box behind its own parent. It is 60 wide against the parent's 40,
    // so it shows only at x 90 to 110.
    content->addChild(box(colors::BLUE, {60, 60}), -1);
    content->addChild(box(colors::GREEN, {20, 20}));
    EXPECT_EQ(colorAt(60, 60), colors::GREEN);
    EXPECT_EQ(colorAt(80, 60), colors::RED);
    EXPECT_EQ(colorAt(100, 60), colors::BLUE);
    // The content reaches far above this point, but the view ends at y 150.
    EXPECT_EQ(colorAt(60, 160), colors::BLACK);
}

TEST_F(SceneDrawingTest, ASliderIsFilledUpToItsThumb) {
    Slider* slider =
        add(Slider::create(box(colors::BLUE, {200, 20}), box(colors::YELLOW, {200, 20}), box(colors::RED, {10, 40})));
    slider->setPosition(100, 100);
    slider->setValue(0.25f);
    // The value 0.25 of 200 puts the thumb near x 50; both samples lie clear of its width of 10.
    EXPECT_EQ(colorAt(40, 100), colors::YELLOW);
    EXPECT_EQ(colorAt(60, 100), colors::BLUE);
}

TEST_F(SceneDrawingTest, AButtonFitsALongTitleAndGrowsWhilePressedWithoutChangingItsSize) {
    Button* button = add(Button::create(plate(colors::BLUE), "Продолжить путь"));
    button->setPreferredSize({140, 56});
    button->setPosition(100, 100);
    const Image* resting = picture();
    // The plate is 140 wide around x 100 and so begins at 30. A title that stuck out would colour
    // these columns.
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < 29; ++x) ASSERT_EQ(resting->pixel(x, y).rgb(), colors::BLACK);

    finger().began({100, 100});
    // Three pixels outside the resting edge, which is blue only if the plate has grown.
    EXPECT_EQ(colorAt(27, 100), colors::BLUE);
    EXPECT_EQ(button->boundingBox().size, Size(140, 56));
}

}  // namespace
}  // namespace engine
