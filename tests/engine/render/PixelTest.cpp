/*
 * Draws small scenes through the renderer and compares single pixels with colours worked out by
 * hand. A test puts nodes below the fixture's root, calls draw() and reads the captured picture
 * through at(), so a change made after a draw shows in the next one at the earliest. Tests of
 * batching count draw calls. Tests of texture memory repaint an image that was already uploaded:
 * the old colour on screen then means that the uploaded copy was kept, the new colour that it was
 * uploaded again. There the order of draws, removals and repaints is what is being tested.
 */
#include "engine/render/Alpha.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "tests/engine/render/Canvas.h"
#include "tests/support/Folders.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

using Pixels = Canvas;

// The sprite covers side by side points from the corner that put() gives it, so a test can tell
// from the corner which pixels to read.
Sprite* plain(Color4 color, int side = 20) {
    return Sprite::create(Texture::create(Image::create(side, side, color)));
}

// The rectangle is in the node's own points. Its place on the surface is the sum of the
// rectangle's origin, the corner given to put() and the places of the parents.
DrawNode* box(const Rect& rect, Color4 color = colors::WHITE) {
    DrawNode* node = DrawNode::create();
    node->drawRect(rect, color);
    return node;
}

/// Red and green on top, blue and white below, 10 pixels each.
Texture* quarters() {
    // The first index is the row, counted from the top as in an image, while at() counts from the
    // bottom.
    const Color3 colors[2][2] = {{colors::RED, colors::GREEN}, {colors::BLUE, colors::WHITE}};
    Image* image = Image::create(20, 20);
    // i / 200 is 0 in the ten upper rows and 1 in the ten lower, and i % 20 / 10 picks the left or
    // right half. Pixel 215 is row 10, column 15, and so white.
    for (int i = 0; i < 400; ++i) image->setPixel(i % 20, i / 20, colors[i / 200][i % 20 / 10]);
    return Texture::create(image);
}

// Each case lies over the same grey of 100, in its own 20 pixels along the bottom. The expected
// values are rounded by hand, and IsColor allows 2 either way for the rounding of the blend.
TEST_F(Pixels, BlendsCombineWithWhatLiesBelow) {
    put(box({0, 0, SIDE, SIDE}, {100, 100, 100, 255}));
    // Alpha 128 weighs the 200 down to about 100 and leaves 127/255 of the grey, about 50: red
    // becomes 150, green and blue 50. Added instead, the grey stays whole and the result is 200,
    // 100, 100.
    const Color4 halfRed{200, 0, 0, 128};
    put(plain(halfRed), {0, 0});
    put(plain(halfRed), {20, 0})->setBlend(Blend::additive());
    // Screen keeps 1 - 128/255 of the red below, so 128 + 50 is 178. Where the source is 0, in
    // green and blue, the grey keeps its 100.
    put(plain({128, 0, 0, 255}), {40, 0})->setBlend(Blend::screen());
    put(box({60, 0, 20, 20}, colors::RED))->setBlend(Blend::multiply());
    // These factors take the colour as already weighed by its alpha: 90 is added as it is to 100 *
    // 165 / 255 = 65, which makes 155. Weighed a second time it would add only about 32.
    put(box({80, 0, 20, 20}, {90, 0, 0, 90}))->setBlend({BlendFactor::One, BlendFactor::OneMinusSourceAlpha});
    Sprite* tinted = put(plain(colors::WHITE), {100, 0});
    // The tint turns white into green, and opacity 128 mixes that half and half with the grey: 128
    // + 50 = 178 in green and 50 elsewhere.
    tinted->setColor(colors::GREEN);
    tinted->setOpacity(128);
    draw();

    EXPECT_THAT(at(10, 10), IsColor(150, 50, 50));
    EXPECT_THAT(at(30, 10), IsColor(200, 100, 100));
    EXPECT_THAT(at(50, 10), IsColor(178, 100, 100));
    EXPECT_THAT(at(70, 10), IsColor(100, 0, 0));
    EXPECT_THAT(at(90, 10), IsColor(155, 65, 65));
    EXPECT_THAT(at(110, 10), IsColor(50, 178, 50));
}

// Most of the pixels read are the outermost ones of a sprite, because a neighbouring colour or the
// empty surround would show there first if sampling reached past the edge.
TEST_F(Pixels, SpritesFlipCropAndStretchWithoutBleeding) {
    Texture* texture = quarters();
    Sprite* upright = put(Sprite::create(texture));
    Sprite* flipped = put(Sprite::create(texture), {30, 0});
    flipped->setFlippedX(true);
    flipped->setFlippedY(true);
    // The rectangle counts from the picture's top left, so this is the green quarter alone.
    // Stretched eight times, its corners at (60, 0) and (139, 79) must still be pure green, though
    // red and white lie next to it in the texture.
    put(Sprite::create(texture, {10, 0, 10, 10}), {60, 0})->setContentSize({80, 80});
    // The rectangle reaches 10 pixels past the left and the bottom of the picture. The sprite is
    // 30 x 30, with the picture in its upper right 20 x 20 and nothing in the rest.
    Sprite* padded = put(Sprite::create(texture, {-10, 0, 30, 30}), {0, 100});
    draw();

    EXPECT_THAT(at(0, 19), IsColor(255, 0, 0));
    EXPECT_THAT(at(19, 0), IsColor(255, 255, 255));
    EXPECT_THAT(at(30, 19), IsColor(255, 255, 255));
    EXPECT_THAT(at(30, 0), IsColor(0, 255, 0));
    EXPECT_THAT(at(60, 0), IsColor(0, 255, 0));
    EXPECT_THAT(at(139, 79), IsColor(0, 255, 0));
    EXPECT_THAT(at(5, 125), IsColor(0, 0, 0));
    EXPECT_THAT(at(15, 125), IsColor(255, 0, 0));
    EXPECT_THAT(at(15, 105), IsColor(0, 0, 0));
    // alphaAt() takes points from the sprite's bottom left. {15, 25} is in the picture, {15, 5} is
    // in the empty strip below it, and {25, 5} lies outside the 20 points of the upright sprite;
    // the last two answer 0.
    EXPECT_EQ(padded->alphaAt({15, 25}), 255);
    EXPECT_EQ(padded->alphaAt({15, 5}), 0);
    EXPECT_EQ(upright->alphaAt({25, 5}), 0);
}

// Corners are copied pixel for pixel and the middle is stretched. When the panel is smaller than
// its corners need, they have to shrink and meet instead of overlapping.
TEST_F(Pixels, NineSliceKeepsItsCornersUntilTheyMeet) {
    SpriteFrame* frame = SpriteFrame::create(quarters());
    // The insets are 2 at the left and bottom and 12 at the right and top. The right 12 columns
    // start at source column 8 and land on 88, so green, which begins at column 10, begins at 90.
    // In the same way the top 12 rows put the change from red to blue between y 90 and 89.
    put(Scale9Sprite::create(frame, {100, 100}))->setInsets({2, 12, 12, 2});
    // At 8 x 8 the corners meet in the middle: red ends at x 123 and y 4, white begins at x 124
    // and y 3, and x 128 is already outside.
    put(Scale9Sprite::create(frame, {8, 8}), {120, 0});
    draw();

    // With these insets the middle comes from the blue quarter.
    EXPECT_THAT(at(0, 99), IsColor(255, 0, 0));
    EXPECT_THAT(at(89, 90), IsColor(255, 0, 0));
    EXPECT_THAT(at(90, 90), IsColor(0, 255, 0));
    EXPECT_THAT(at(89, 89), IsColor(0, 0, 255));
    EXPECT_THAT(at(90, 0), IsColor(255, 255, 255));
    EXPECT_THAT(at(123, 4), IsColor(255, 0, 0));
    EXPECT_THAT(at(124, 3), IsColor(255, 255, 255));
    EXPECT_THAT(at(128, 3), IsColor(0, 0, 0));
}

// Both pictures are 20 pixels wide and high, so each 5 percent uncovers one column or row, and the
// pixels on both sides of the limit are read.
TEST_F(Pixels, ProgressUncoversThePictureFromItsMidpoint) {
    // With the defaults the bar grows from the left edge: 75 percent of 20 columns is 15, so
    // column 14 shows and column 15 does not.
    put(ProgressTimer::create(Sprite::create(quarters())))->setPercentage(75);
    ProgressTimer* falling = put(ProgressTimer::create(Sprite::create(quarters())), {30, 0});
    // A midpoint at the top and a change along y only make this bar grow downwards over its whole
    // width. A quarter of 20 rows is 5, which are y 15 to 19.
    falling->setMidpoint({0, 1});
    falling->setBarChangeRate({0, 1});
    falling->setPercentage(25);
    // A timer without a sprite must get through a draw as well, and a percentage above 100 is held
    // at 100.
    ProgressTimer* bare = put(ProgressTimer::create());
    bare->setPercentage(140);
    draw();

    EXPECT_THAT(at(14, 15), IsColor(0, 255, 0));
    EXPECT_THAT(at(15, 15), IsColor(0, 0, 0));
    EXPECT_THAT(at(49, 15), IsColor(0, 255, 0));
    EXPECT_THAT(at(49, 14), IsColor(0, 0, 0));
    EXPECT_EQ(bare->percentage(), 100);
}

// Clips combine: a pixel is drawn when every clip around its node lets it through, and leaving one
// clip brings back the one around it. At zoom 2 each point is two pixels, so the limits below are
// doubled for at().
TEST_F(Pixels, StencilsAndScissorsNest) {
    // Without a stencil the node clips to its content size: points 10 to 70, pixels 20 to 140 both
    // ways.
    ClippingNode* scissor = put(ClippingNode::create(), {10, 10});
    scissor->setContentSize({60, 60});
    // In the scissor's coordinates this starts at point 30, so at pixel 60. Together with the
    // scissor it leaves x 60 to 139 and y 20 to 139.
    ClippingNode* outer = put(ClippingNode::create(box({20, 0, 80, 80})), {}, scissor);
    ClippingNode* hole = put(ClippingNode::create(box({30, 30, 10, 10})), {}, outer);
    // Inverted, the stencil hides what it covers. Its box is at points 40 to 50, so pixels 80 to
    // 99 are cut out of the red.
    hole->setInverted(true);
    put(box({-50, -50, 300, 300}, colors::RED), {}, hole);
    // A sibling after the hole, at pixels x 20 to 89 and y 84 to 87. It crosses the hole, where it
    // must show at (85, 85), and starts left of the outer stencil, where (40, 85) must stay black.
    put(box({0, 32, 35, 2}, colors::GREEN), {}, outer);
    put(box({0, 0, 5, 5}, colors::BLUE));
    draw(2);

    EXPECT_THAT(at(60, 20), IsColor(255, 0, 0));
    EXPECT_THAT(at(139, 139), IsColor(255, 0, 0));
    EXPECT_THAT(at(59, 20), IsColor(0, 0, 0)) << "left of the stencil";
    EXPECT_THAT(at(140, 100), IsColor(0, 0, 0)) << "right of the scissor";
    EXPECT_THAT(at(95, 95), IsColor(0, 0, 0)) << "in the hole";
    EXPECT_THAT(at(85, 85), IsColor(0, 255, 0)) << "the hole is over, the outer stencil is not";
    EXPECT_THAT(at(40, 85), IsColor(0, 0, 0));
    EXPECT_THAT(at(5, 5), IsColor(0, 0, 255)) << "nothing clips what comes after";
}

// A border of 4 on an edge at 10 covers 8 to 12, half outside and half inside, and is drawn over
// the fill. The corner pixel (8, 8) is checked because joined edges could leave a notch there.
TEST_F(Pixels, PolygonBorderStraddlesItsEdge) {
    put(DrawNode::create())->drawRect({10, 10, 40, 40}, colors::RED, 4, colors::GREEN);
    draw();
    EXPECT_THAT(at(7, 30), IsColor(0, 0, 0));
    EXPECT_THAT(at(8, 8), IsColor(0, 255, 0));
    EXPECT_THAT(at(11, 30), IsColor(0, 255, 0));
    EXPECT_THAT(at(12, 30), IsColor(255, 0, 0));
}

// The first two sprites share one shader object, so a uniform kept by the shader instead of the
// sprite would give both the last value of u_blue.
TEST_F(Pixels, EachSpriteHasItsOwnUniformsAndABrokenShaderDrawsPlainly) {
    // step() gives 1 from the middle of the sprite on, in x for red and in y for green. The point
    // counts downwards: (15, 15) is right of the middle in the upper half, so red without green;
    // (25, 5) is left in the lower half, so green, and its u_blue adds the blue.
    Shader* shader = Shader::create(
        "uniform float u_blue; void main() { gl_FragColor = vec4(step(0.5, spritePoint()), u_blue, 1.0); }");
    for (const int i : {0, 1}) {
        Sprite* sprite = put(plain(colors::WHITE), {i * 20, 0});
        sprite->setShader(shader);
        sprite->setUniform("u_blue", i);
    }
    // A shader that does not build leaves its sprite drawn as if it had none.
    put(plain(colors::RED), {40, 0})->setShader(Shader::create("nonsense"));
    support::LogCapture log;
    // Two frames, one error: the failure is reported when the shader is first built and not again
    // for each frame.
    draw();
    draw();

    EXPECT_THAT(at(15, 15), IsColor(255, 0, 0));
    EXPECT_THAT(at(25, 5), IsColor(0, 255, 255));
    EXPECT_THAT(at(50, 10), IsColor(255, 0, 0));
    EXPECT_EQ(log.errors().size(), 1u);
}

// The error count tells when the shader is built: it is 1 after a frame in which no sprite uses
// the shader, and still 1 after the first sprite has drawn with it.
TEST_F(Pixels, AShaderInTheCacheIsCompiledOnceBeforeItsFirstSprite) {
    constexpr const char* KEY = "ShaderThatNeverBuilds";
    support::LogCapture log;
    ShaderCache::shared().add(KEY, Shader::create("nonsense"));
    put(plain(colors::RED), {0, 0});
    draw();
    EXPECT_EQ(log.errors().size(), 1u);

    put(plain(colors::RED), {20, 0})->setShader(ShaderCache::shared().find(KEY));
    draw();
    EXPECT_THAT(at(25, 5), IsColor(255, 0, 0));
    EXPECT_EQ(log.errors().size(), 1u);
    // The cache is shared by the whole process, so the key is taken out of use before the test
    // ends.
    ShaderCache::shared().add(KEY, nullptr);
}

/// A picture too large to share a page, in one colour, that its file says is opaque.
Image* largeOpaque(Color4 color) {
    // At four pixels high the picture stays cheap to make, while its width is what keeps it off a
    // shared page.
    constexpr int WIDE = 1100, HIGH = 4;
    // The last member is the claim that all pixels are opaque. It is passed in, as a decoder
    // would, and not worked out from the bytes.
    Image::Pixels pixels{WIDE, HIGH, {}, true};
    for (int i = 0; i < WIDE * HIGH; ++i) pixels.bytes.insert(pixels.bytes.end(), {color.r, color.g, color.b, color.a});
    return Image::create(std::move(pixels));
}

// The claim of opacity must be dropped once the bytes can have been written to. If it were kept,
// the white pixels with alpha 0 would be drawn as solid white over the red.
TEST_F(Pixels, AnOpaquePictureGoesUpAsItIsAndOneWrittenTransparentIsWeighedByItsAlpha) {
    put(box({0, 0, 60, 20}, colors::RED));
    put(Sprite::create(Texture::create(largeOpaque(colors::GREEN))), {0, 0});
    // As a mask cuts a picture out of a file without an alpha channel.
    Image* cutOut = largeOpaque(colors::WHITE);
    EXPECT_TRUE(cutOut->isOpaque());
    // Alpha is the last of a pixel's four bytes, so the loop starts at 3 and steps by a whole
    // pixel. The colour bytes stay at 255.
    for (std::size_t alpha = 3; alpha < cutOut->bytes().size(); alpha += Image::BYTES_PER_PIXEL)
        cutOut->bytes()[alpha] = 0;
    EXPECT_FALSE(cutOut->isOpaque());
    put(Sprite::create(Texture::create(cutOut)), {0, 10});
    draw();
    EXPECT_THAT(at(5, 2), IsColor(0, 255, 0));
    EXPECT_THAT(at(5, 12), IsColor(255, 0, 0));
}

/// Every alpha across, every colour down, as a file's transparent edges have them.
Image* everyWeighing(int wide) {
    Image* image = Image::create(wide, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < wide; ++x) {
            // Alpha runs from 0 in the first column to 255 in the last. At a width of 100, column
            // 60 has 60 * 255 / 99 = 154; a width of 1100 meets all 256 values.
            const auto alpha = static_cast<std::uint8_t>(x * 255 / (wide - 1));
            image->setPixel(x, y, {static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(255 - y), 200, alpha});
        }
    }
    return image;
}

// Red goes in the lowest byte and alpha in the highest. Weighed pixels are compared because a
// straight colour cannot be recovered exactly at low alpha, and not at all at alpha 0.
std::uint32_t weighed(Color4 color) {
    return alpha::premultiplied(color.r | color.g << 8 | color.b << 16 | std::uint32_t(color.a) << 24);
}

// Covers the path from straight pixels to a file, back as weighed pixels, and on to the screen.
// Both routes must agree exactly, so plain equality is used here and no tolerance.
TEST_F(Pixels, ATransparentFileIsWeighedByItsAlphaAsItIsDecodedAndDrawsAsBefore) {
    // A weighed pixel read back straight weighs to the same pixel, so a copy of a file's pixels draws as the file.
    for (std::uint32_t alpha = 0; alpha < 256; ++alpha) {
        for (std::uint32_t channel = 0; channel < 256; ++channel) {
            const std::uint32_t pixel = alpha::premultiplied(alpha << 24 | channel << 16 | channel << 8 | channel);
            ASSERT_EQ(alpha::premultiplied(alpha::straight(pixel)), pixel) << alpha << " " << channel;
        }
    }

    support::TemporaryFolder folder;
    // One that shares a page and one too wide to, each drawn beside the same pixels made in memory.
    for (const int wide : {100, 1100}) {
        // The empty file is written to get a full path in the folder, and savePng() then replaces
        // its content.
        const std::string file = folder.write("edges" + std::to_string(wide) + ".png", "");
        Ref<Image> straight = everyWeighing(wide);
        ASSERT_TRUE(straight->savePng(file));
        Ref<Texture> fromFile = Texture::load(file);
        // Reading through a const pointer leaves the pixels weighed, as they were decoded.
        const Image* decoded = fromFile->image();
        ASSERT_TRUE(decoded && decoded->isPremultiplied());
        for (int y = 0; y < 256; y += 5) {
            for (int x = 0; x < wide; x += 3)
                ASSERT_EQ(weighed(decoded->pixel(x, y)), weighed(straight->pixel(x, y))) << x << ", " << y;
        }

        // The second width starts from an empty root, or the sprites of the first would lie under
        // it.
        root->removeAllChildren();
        put(box({0, 0, SIDE, SIDE}, {0, 90, 0, 255}));
        for (Sprite* sprite :
             {put(Sprite::create(fromFile)), put(Sprite::create(Texture::create(straight)), {0, 100})}) {
            // Both widths are scaled to 200 x 100 pixels, the file's picture in the lower half and
            // the one from memory in the upper. The same pixel is therefore found 100 higher.
            sprite->setScaleX(float(SIDE) / wide);
            sprite->setScaleY(100.0f / 256);
        }
        draw();
        for (int x = 0; x < SIDE; x += 7) {
            for (int y = 0; y < 100; y += 9) ASSERT_EQ(at(x, y), at(x, y + 100)) << wide << " at " << x << ", " << y;
        }
    }

    // Written, the pixels are straight again; a file whose pixels are all opaque is known to be.
    Ref<Image> decoded = Image::load((folder.path() / "edges100.png").string());
    // The order matters: the colour is read while the pixels are weighed, bytes() then makes them
    // straight, and the same colour must come out afterwards. The byte index is row 70, column 60
    // of a picture 100 wide.
    const Color4 before = decoded->pixel(60, 70);
    EXPECT_EQ(decoded->bytes()[(70 * 100 + 60) * Image::BYTES_PER_PIXEL], before.r);
    EXPECT_FALSE(decoded->isPremultiplied());
    EXPECT_EQ(decoded->pixel(60, 70), before);
    ASSERT_TRUE(Image::create(8, 8, {1, 2, 3, 255})->savePng((folder.path() / "solid.png").string()));
    Ref<Image> solid = Image::load((folder.path() / "solid.png").string());
    EXPECT_TRUE(solid->isOpaque());
    EXPECT_FALSE(solid->isPremultiplied());
    EXPECT_EQ(solid->pixel(7, 7), Color4(1, 2, 3, 255));
}

// A texture made from alpha bytes alone must look like a white image with the same alpha, also
// when tinted.
TEST_F(Pixels, AWhitePictureKeptAsItsAlphaDrawsAsTheImageOfThoseWhitePixels) {
    put(box({0, 0, SIDE, SIDE}, {20, 60, 100, 255}));
    // Every alpha once, so that each is weighed as the image's would be, edges and all.
    constexpr int WIDTH = 32, HEIGHT = 8;
    std::vector<std::uint8_t> alpha(WIDTH * HEIGHT);
    Image* image = Image::create(WIDTH, HEIGHT);
    for (int i = 0; i < WIDTH * HEIGHT; ++i) {
        // 97 is odd, so i * 97 % 256 meets each of the 256 values once, in the order 0, 97, 194,
        // 35. Neighbours differ strongly, which makes filtering between them visible.
        alpha[i] = static_cast<std::uint8_t>(i * 97 % 256);
        image->setPixel(i % WIDTH, i / WIDTH, {255, 255, 255, alpha[i]});
    }
    const Size size(WIDTH, HEIGHT);
    for (const float scale : {1.0f, 2.5f}) {
        Sprite* asImage = put(Sprite::create(Texture::create(image)), {0, 60 * scale - 50});
        Sprite* asAlpha = put(Sprite::create(make<Texture>(size, alpha)), {100, 60 * scale - 50});
        for (Sprite* sprite : {asImage, asAlpha}) {
            sprite->setScale(scale);
            sprite->setColor({250, 120, 40});
        }
    }
    // Alpha of another size has no pixels to read.
    put(Sprite::create(make<Texture>(size, std::vector<std::uint8_t>(WIDTH))), {0, 150});
    draw();

    for (int y = 0; y < 100; ++y) {
        // The two sprites are 100 pixels apart and go through the same weighing, so they must
        // match exactly.
        for (int x = 0; x < 90; ++x) ASSERT_EQ(at(x, y), at(x + 100, y)) << x << ", " << y;
    }
    // Two empty areas would match as well, so this makes sure that something was drawn.
    EXPECT_NE(at(20, 15), at(20, 40)) << "drawn";
    EXPECT_THAT(at(5, 152), IsColor(20, 60, 100));
}

// Uploading aside must not let a frame out before its pictures are there, so everything is read
// after a single draw.
TEST_F(Pixels, LargePicturesGoUpAsideAndAreWholeInTheFrameThatFirstShowsThem) {
    EXPECT_TRUE(uploadsAside());
    // Six strips, each too large to share a page, and two of them transparent; a small picture on top of them all.
    constexpr int HIGH = 1100, STRIPS = 6;
    std::vector<Ref<Image>> strips;
    for (int strip = 0; strip < STRIPS; ++strip) {
        const auto level = static_cast<std::uint8_t>(40 * (strip + 1));
        // Strips 0 and 3 are the transparent ones, and their claim of opacity is false to match.
        Image::Pixels pixels{30, HIGH, {}, strip % 3 != 0};
        // The clear strips keep a bright colour under alpha 0. It would show if their pixels went
        // up without being weighed.
        for (int i = 0; i < 30 * HIGH; ++i)
            pixels.bytes.insert(pixels.bytes.end(), {level, 0, 255, static_cast<std::uint8_t>(strip % 3 ? 255 : 0)});
        strips.push_back(Image::create(std::move(pixels)));
        put(Sprite::create(Texture::create(strips.back())), {30.0f * strip, 0});
    }
    put(plain(colors::GREEN), {40, 100});
    draw();
    for (int strip = 0; strip < STRIPS; ++strip) {
        const bool isClear = strip % 3 == 0;
        EXPECT_THAT(at(30 * strip + 15, 10), IsColor(isClear ? 0 : 40 * (strip + 1), 0, isClear ? 0 : 255))
            << "strip " << strip;
    }
    EXPECT_THAT(at(45, 105), IsColor(0, 255, 0));
}

// A particle stays where it was born while its emitter moves on.
TEST_F(Pixels, ParticlesStayBehindAMovingEmitter) {
    TextureCache::shared().add("spark", Image::create(4, 4, colors::WHITE));
    ParticleSettings settings;
    settings.image = "spark";
    settings.startColor = settings.endColor = colors::RED;
    ParticleSystem* emitter = put(ParticleSystem::create(settings), {20, 20});
    emitter->setScale(0.5f);
    // The particles are born here, at (20, 20). No update follows the move, so nothing can be at
    // (100, 100) yet.
    emitter->update(0.1f);
    emitter->setPosition(100, 100);
    draw();

    // The emitter's scale applies to the particles too: the half-size spark still covers pixel 23
    // but not 25.
    EXPECT_THAT(at(23, 23), IsColor(255, 0, 0));
    EXPECT_THAT(at(25, 25), IsColor(0, 0, 0));
    EXPECT_THAT(at(100, 100), IsColor(0, 0, 0));
}

// Ninety nodes of three kinds alternate in drawing order, with two blends among the sprites. Any
// change of state between kinds or blends would split the batch and raise the count above 1.
TEST_F(Pixels, ImagesTextFillsAndLightShareOneDrawCall) {
    for (int i = 0; i < 30; ++i) {
        put(box({i, 0, 10, 10}));
        put(plain({i, 0, 0, 255}), {i, 20})->setBlend(i % 2 ? Blend::additive() : Blend::normal());
        put(Label::create(std::to_string(i)), {i, 50})->enableStroke(colors::BLACK, 2);
    }
    draw();
    EXPECT_EQ(drawCalls(), 1);
}

// Pictures no longer shown have to make room for new ones without a frame needing two pages, and
// without the picture still shown being uploaded a second time.
TEST_F(Pixels, StalePicturesDoNotSplitTheBatchAndLivePicturesAreNotUploadedAgain) {
    Image* green = Image::create(20, 20, colors::GREEN);
    put(Sprite::create(Texture::create(green)));
    draw();
    // Behind the renderer's back: should the page start afresh by uploading the green picture again, it turns red.
    for (int i = 0; i < 400; ++i) green->setPixel(i % 20, i / 20, colors::RED);

    int splitFrames = 0;
    // Nine of these fill a page.
    for (int i = 0; i < 14; ++i) {
        // With a border each takes 514 pixels, and 2048 holds three of these in a row, so nine in
        // three rows. Fourteen pictures therefore force at least one change of page.
        Sprite* passing = put(plain({i * 10, 0, 0, 255}, 512), {50, 0});
        draw();
        passing->removeFromParent();
        // The count is of the frame just drawn; removing the sprite does not alter it.
        splitFrames += drawCalls() > 1;
        ASSERT_THAT(at(10, 10), IsColor(0, 255, 0)) << "after " << i;
        ASSERT_THAT(at(60, 10), IsColor(i * 10, 0, 0));
    }
    EXPECT_EQ(splitFrames, 0);
}

TEST_F(Pixels, PicturesOfManySizesShareOnePageUntilItIsFourFifthsFull) {
    // Sizes drawn at random, each picture of its own colour, more than half a page was enough for a second one
    // before: the rows of pictures of about one height wasted the rest.
    std::uint32_t random = 1;
    // A generator written out here with a fixed start gives the same sizes on each run and
    // platform. Sides range from 10 to 259; the first number, 1103527590, gives 90 + 10 = 100.
    const auto next = [&random] {
        random = random * 1103515245u + 12345u;
        return int(random % (1u << 31) % 250) + 10;
    };
    const auto colorOf = [](int i) {
        return Color4{std::uint8_t(i * 7), std::uint8_t(i * 13), std::uint8_t(i * 29), 255};
    };
    std::size_t area = 0;
    int count = 0;
    for (; area < 2048 * 2048 * 4 / 5; ++count) {
        const int width = next(), height = next();
        // The area counts a border of one pixel on each side, as the page has to hold it too.
        area += std::size_t(width + 2) * (height + 2);
        Sprite* sprite = put(Sprite::create(Texture::create(Image::create(width, height, colorOf(count)))),
                             {float(count % 20 * 10), float(count / 20 * 10)});
        // Each picture is squeezed into a cell of 10 x 10, twenty to a row, and is read at the
        // middle of its cell.
        sprite->setScale(10.0f / width, 10.0f / height);
    }
    draw();

    // One call shows that a second page was not needed, and the colours show that no picture was
    // lost or overwritten by another.
    EXPECT_EQ(drawCalls(), 1);
    for (int i = 0; i < count; ++i) {
        const Color4 color = colorOf(i);
        EXPECT_THAT(at(i % 20 * 10 + 5, i / 20 * 10 + 5), IsColor(color.r, color.g, color.b)) << "picture " << i;
    }
}

// The screen is held by a Ref while it is out of the tree, so its sprites and textures stay alive
// and only their place on the page is in question.
TEST_F(Pixels, AScreenLeftForAFewThinFramesKeepsItsPicturesAndOneLeftLongerTheLatestHalfPage) {
    put(plain(colors::GREEN));
    // A screen over the one always shown, nearly a page of pictures of its own.
    Ref<Node> screen = Node::create();
    std::vector<Ref<Image>> images;
    for (int i = 0; i < 13; ++i) {
        images.push_back(Image::create(500, 500, colors::GREEN));
        // Scaled to 10 pixels each, the pictures lie side by side from x 30 to 159.
        put(Sprite::create(Texture::create(images.back())), {float(30 + i * 10), 0}, screen.get())->setScale(0.02f);
    }
    const auto greenOnScreen = [&] {
        int green = 0;
        // A picture uploaded again is red, with a green channel of 0, and so is not counted.
        for (int i = 0; i < 13; ++i) green += at(35 + i * 10, 5).g == 255;
        return green;
    };
    root->addChild(screen);
    draw();
    ASSERT_EQ(greenOnScreen(), 13);
    // Behind the renderer's back: a picture that is uploaded again turns red.
    for (const Ref<Image>& image : images) {
        for (int i = 0; i < 500 * 500; ++i) image->setPixel(i % 500, i / 500, colors::RED);
    }

    screen->removeFromParent();
    draw();
    root->addChild(screen);
    draw();
    EXPECT_EQ(greenOnScreen(), 13) << "a frame without the screen let its pictures go";
    EXPECT_EQ(drawCalls(), 1);

    screen->removeFromParent();
    // Five frames without the screen are more than its pictures are kept for in full. On its
    // return some are still on the page and the others are uploaded again, in red.
    for (int frame = 0; frame < 5; ++frame) draw();
    root->addChild(screen);
    draw();
    EXPECT_THAT(at(5, 5), IsColor(0, 255, 0));
    EXPECT_GE(greenOnScreen(), 6) << "the pictures drawn last are kept while the new page is less than half full";
    EXPECT_LT(greenOnScreen(), 13) << "and no more";
}

// Each picture takes 1100 * 1100 * 4 bytes, nearly 5 million. One is backed by a file and five by
// images in memory, and one sprite shows them in turn, which fixes the order in which they were
// last drawn.
TEST_F(Pixels, ALargePictureKeepsOnlyTheDriversCopyAndTheOnesDrawnLongestAgoGoFirst) {
    // Too wide to share a page; six of them are more than the large pictures' budget.
    constexpr int LARGE = 1100;
    const auto paint = [](Image& image, Color4 color) {
        for (int i = 0; i < LARGE * LARGE; ++i) image.setPixel(i % LARGE, i / LARGE, color);
    };
    support::TemporaryFolder folder;
    const std::string file = folder.write("large.png", "");
    Image::create(LARGE, LARGE, colors::RED)->savePng(file);
    Ref<Texture> fromFile = Texture::load(file);
    std::vector<Ref<Image>> images;
    std::vector<Ref<Texture>> inMemory;
    for (int i = 0; i < 5; ++i)
        inMemory.push_back(Texture::create(images.emplace_back(Image::create(LARGE, LARGE, colors::RED))));

    // Measured before the first draw, so the equality below means that drawing the file left no
    // decoded copy behind.
    const std::size_t decodedBefore = Texture::filePixelBytes();
    Sprite* shown = put(Sprite::create(fromFile));
    draw();
    EXPECT_THAT(at(10, 10), IsColor(255, 0, 0));
    EXPECT_TRUE(fromFile->needsDecoding()) << "the decoded file was let go once the driver had it";
    EXPECT_EQ(Texture::filePixelBytes(), decodedBefore);
    for (const Ref<Texture>& texture : inMemory) {
        shown->setTexture(texture);
        draw();
    }

    // Behind the renderer's back: a picture that is uploaded again turns green.
    Image::create(LARGE, LARGE, colors::GREEN)->savePng(file);
    for (const Ref<Image>& image : images) paint(*image, colors::GREEN);
    // This was drawn second, directly after the file's picture. If it is still red, just the
    // oldest one went.
    shown->setTexture(inMemory.front());
    draw();
    EXPECT_THAT(at(10, 10), IsColor(255, 0, 0)) << "only the one drawn longest ago went";
    shown->setTexture(fromFile);
    draw();
    EXPECT_THAT(at(10, 10), IsColor(0, 255, 0)) << "it is read from its file again";
}

// The row at y 90 crosses the stem of the letter, so from left to right it meets the stroke, the
// fill, the stroke again and then the shadow.
TEST_F(Pixels, TextHasFillStrokeAndShadowUnderTheNodeTint) {
    put(box({0, 0, SIDE, SIDE}, colors::BLUE));
    Label* label = put(Label::create("I", 120), {50, 20});
    label->setFillColor(colors::WHITE);
    label->enableStroke(colors::RED, 4);
    label->enableShadow({30, 0}, colors::GREEN);
    // The tint multiplies each part: white becomes 255, 128, 255, the green shadow 0, 128, 0, and
    // red stays red because its green and blue are 0 already.
    label->setColor({255, 128, 255});
    draw();

    std::vector<Color4> bands;
    for (int x = 0; x < SIDE - 1; ++x) {
        const bool isFlat = at(x, 90) == at(x + 1, 90);
        // Only colours shared by two neighbouring pixels count, which leaves out the smoothed
        // edges. A run of one colour is recorded once.
        if (isFlat && (bands.empty() || bands.back() != at(x, 90))) bands.push_back(at(x, 90));
    }
    const auto blue = IsColor(0, 0, 255), red = IsColor(255, 0, 0);
    EXPECT_THAT(bands, testing::ElementsAre(blue, red, IsColor(255, 128, 255), red, blue, IsColor(0, 128, 0), blue));
}

// The width of the ink tells the cases apart: a joined sequence is about as wide as one emoji, one
// that falls apart as wide as two.
TEST_F(Pixels, AJoinedEmojiDrawsAsOnePictureAndOneItCannotJoinAsItsParts) {
    // From the first to the last column that holds a coloured pixel, on the row through the middle of a line.
    const auto inked = [&](int y) {
        int first = SIDE, last = -1;
        for (int x = 0; x < SIDE; ++x) {
            if (at(x, y) == Color4{0, 0, 0, 255}) continue;
            first = std::min(first, x);
            last = x;
        }
        // With nothing drawn this is -1 - 200 + 1 = -200, which fails both checks below.
        return last - first + 1;
    };
    put(box({0, 0, SIDE, SIDE}, {0, 0, 0, 255}));
    put(Label::create("\U0001F468\u200D\U0001F469\u200D\U0001F467", 50), {0, 120});
    put(Label::create("\U0001F409\u200D\U0001F525", 50), {0, 20});
    draw();
    // A single emoji of the same size is the measure, so the limits do not depend on the font.
    const int one = static_cast<int>(Label::create("\U0001F409", 50)->width());
    EXPECT_THAT(inked(150), testing::AllOf(testing::Gt(one / 2), testing::Le(one))) << "one picture of a family";
    EXPECT_THAT(inked(50), testing::AllOf(testing::Gt(one + one / 2), testing::Le(2 * one))) << "a dragon and a fire";
}

// The text stands at a fraction of a pixel on purpose, so that sharp edges depend on how the
// glyphs are made and placed.
TEST_F(Pixels, TextStaysSharpWhenTheWindowGrows) {
    put(Label::create("I", 30), {10.3f, 5.6f});
    draw();
    // The first frame after a change may still stretch the glyphs.
    draw(3.7f);
    draw(3.7f);

    int solid = 0, blurred = 0;
    for (int x = 0; x < SIDE; ++x) {
        solid += at(x, 90).r == 255;
        blurred += at(x, 90).r > 0 && at(x, 90).r < 255;
    }
    EXPECT_GT(solid, 10);
    // One partly covered pixel is allowed on each side of the stem. A glyph made for the smaller
    // zoom and stretched would have wider edges.
    EXPECT_LE(blurred, 2);
}

}  // namespace
}  // namespace engine
