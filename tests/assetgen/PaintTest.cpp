/*
 * Checks the painting of layers on pictures small enough to read as text, and the handling of
 * emoji. A layer recipe is cooked together with a few shared definitions, painted as a single row
 * of eight pixels at a given time, and turned into letters that a test compares with the expected
 * row.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "tests/assetgen/Recipes.h"
#include "tools/assetgen/paint/Glyphs.h"
#include "tools/assetgen/paint/Painters.h"

namespace {

/// One row of an 8x1 picture as letters: r and b for red and blue, p for both, ~ for half opaque, . for clear.
std::string rowOf(const std::string& layers, double time = 0.5) {
    const assetgen::Cookbook book = cook(
        "color r = #ff0000\ncolor b = #0000ff\ndef half = fill r size=50,100 at=25,50\n"
        "def erased = fill r | half cut\na.png 8x1 : " +
        layers);
    const assetgen::Image image = paintLayers(book.recipes.at(0).layers, book.palette, 8, 1, time);
    std::string row;
    for (int x = 0; x < image.width(); ++x) {
        // Opacity is judged first, so colour counts only for nearly opaque pixels; a blend halfway
        // from red to blue also reads as p.
        const assetgen::Color pixel = image.pixel(x, 0);
        row += pixel.a < 0.1 ? '.' : pixel.a < 0.9 ? '~' : pixel.b < 0.1 ? 'r' : pixel.r < 0.1 ? 'b' : 'p';
    }
    return row;
}

TEST(Layers, ArePlacedAndBlended) {
    // `half` covers the left four pixels. A negative place counts from the far edge: -1px centres
    // a 2px bar at 7, over the last two. In `erased` the cut acts within its own group, so the
    // blue below survives on the left.
    const std::pair<const char*, const char*> cases[] = {
        {"half", "rrrr...."},
        {"half flip", "....rrrr"},
        {"half rot=180", "....rrrr"},
        {"half size=50,100 at=75,50", "....rr.."},
        {"fill r size=2px,100 at=-1px,50", "......rr"},
        {"half alpha=50", "~~~~...."},
        {"half tint=b", "bbbb...."},
        {"half | fill b clip", "bbbb...."},
        {"half | fill b behind", "rrrrbbbb"},
        {"half | fill b add", "ppppbbbb"},
        {"fill b | half mask", "bbbb...."},
        {"fill b | half cut", "....bbbb"},
        {"fill b | erased", "bbbbrrrr"},
    };
    for (const auto& [layers, row] : cases) EXPECT_EQ(rowOf(layers), row) << layers;
}

TEST(Layers, FollowTheirKeyframesWithinTheirTime) {
    // At 0.4, midway from 0.2 to 0.6, the centre is at 4px and the colour is half red, half blue.
    // Both end times still show the layer.
    const char* sliding = "fill r>b size=2px,100 at=1px>7px,50 time=0.2,0.6";
    EXPECT_EQ(rowOf(sliding, 0.1), "........");
    EXPECT_EQ(rowOf(sliding, 0.2), "rr......");
    EXPECT_EQ(rowOf(sliding, 0.4), "...pp...");
    EXPECT_EQ(rowOf(sliding, 0.6), "......bb");
    EXPECT_EQ(rowOf(sliding, 0.7), "........");
}

TEST(Emoji, JoinedSequencesAreOnePicture) {
    // The sequence with a joiner must differ from its first emoji alone, whereas two emoji without
    // one are refused.
    EXPECT_TRUE(assetgen::emojiImage("🐻‍❄️").toPng() != assetgen::emojiImage("🐻").toPng());
    EXPECT_NE(faultOf([] { assetgen::emojiImage("🐻🦊"); }), "");
}

TEST(Emoji, EnlargingKeepsEdgesSharperThanResampling) {
    assetgen::Image half(16, 16);
    cairo_rectangle(half.context(), 0, 0, 8, 16);
    cairo_fill(half.context());
    const assetgen::Image large = half.enlarged(5);
    int softPixels = 0;
    // The edge lands at x = 40 after enlarging. Opacity between 0.15 and 0.85 counts as soft; a
    // linear ramp over five pixels would have about three such.
    for (int x = 20; x < 60; ++x) softPixels += std::abs(large.pixel(x, 40).a - 0.5) < 0.35;
    EXPECT_LE(softPixels, 2);
}

}  // namespace
