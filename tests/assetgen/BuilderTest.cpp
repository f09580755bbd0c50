/*
 * Runs whole asset builds in a temporary folder and checks both what the builder did and what it
 * wrote. The first tests compare the counts of drawn, copied and removed items over successive
 * builds that share one output and cache, so the order of the builds within a test matters. The
 * later ones load the products with the engine's own readers, to prove that the two agree on the
 * formats.
 */
#include <gmock/gmock.h>

#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Skeleton.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/BitmapFont.h"
#include "tests/assetgen/Recipes.h"
#include "tests/support/LogCapture.h"
#include "tools/assetgen/output/Builder.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AssetBuild : public testing::Test {
protected:
    /// Builds, and gives the numbers of recipes drawn, recipes copied and files removed.
    std::vector<int> build(const std::string& text) {
        const assetgen::BuildReport report = buildAssets(cook(text), settings);
        return {report.drawn, report.copied, report.removed};
    }
    std::string made(const std::string& name) const { return settings.output / "resources" / name; }

    support::TemporaryFolder folder;
    // Tests change these between builds to stand for another tree, an unusable cache or a newer
    // generator.
    assetgen::BuildSettings settings{folder.path() / "build", folder.path() / "cache", "1"};
    support::LogCapture log;
};

TEST_F(AssetBuild, RedoesOnlyWhatChanged) {
    const std::string recipes = "a.png 8x8 : fill my_tint-20\nb.plist 8x8 frames=2 : burst\n";
    EXPECT_THAT(build(recipes + "color my_tint = red"), ElementsAre(2, 0, 0));
    // The added comment moves each recipe down a line; position alone must not cause a redraw.
    EXPECT_THAT(build("# moved down\n" + recipes + "color my_tint = red"), ElementsAre(0, 0, 0));
    // Only a.png uses the colour, so b.plist is left alone.
    EXPECT_THAT(build(recipes + "color my_tint = blue"), ElementsAre(1, 0, 0));
    EXPECT_LT(engine::Image::load(made("ui/a.png"))->pixel(4, 4).r, 80);

    // The recipe is unchanged but a product is gone, so it comes back from the cache without being
    // drawn.
    std::filesystem::remove(made("effect/b.png"));
    EXPECT_THAT(build(recipes + "color my_tint = blue"), ElementsAre(0, 1, 0));
    settings.generatorVersion = "2";
    EXPECT_THAT(build(recipes + "color my_tint = blue"), ElementsAre(2, 0, 0));
}

TEST_F(AssetBuild, RemovesOnlyItsOwnLeftovers) {
    build("a.png 8x8 : light\nb.plist 8x8 frames=2 : burst");
    // It lies beside the sheet's own files. Dropping the sheet removes two, b.plist and b.png, and
    // must spare this one.
    const std::string foreign = folder.write("build/resources/effect/foreign.png", "x");
    EXPECT_THAT(build("a.png 8x8 : light"), ElementsAre(0, 0, 2));
    EXPECT_FALSE(std::filesystem::exists(made("effect/b.plist")));
    EXPECT_TRUE(std::filesystem::exists(foreign));
}

TEST_F(AssetBuild, AnotherTreeCopiesWhatItWouldHaveDrawn) {
    const std::string recipe = "a.png 48x48 : scene forest | figure 🦊";
    build(recipe);
    settings.output = folder.path() / "second";
    EXPECT_THAT(build(recipe), ElementsAre(0, 1, 0));
    const std::string copy = support::readFile(made("ui/a.png"));

    settings.output = folder.path() / "third";
    // A plain file where the cache folder should be: the build has to draw instead, and the result
    // must equal the copy byte for byte.
    settings.cache = folder.write("not-a-folder", "");
    EXPECT_THAT(build(recipe), ElementsAre(1, 0, 0));
    EXPECT_TRUE(support::readFile(made("ui/a.png")) == copy);
}

TEST_F(AssetBuild, ABrokenRecipeKeepsFailingAndLeavesNoOldPicture) {
    build("a.png 8x8 : fill red");
    // The second run shows that a failed recipe is not remembered as done.
    for (int run = 0; run < 2; ++run) EXPECT_NE(faultOf([&] { build("a.png 8x8 : fill mauve"); }), "");
    EXPECT_FALSE(std::filesystem::exists(made("ui/a.png")));
}

TEST_F(AssetBuild, ImagesHaveStraightOpacityAndLargeCardArtItsMask) {
    build("a.png 8x8 : fill #ff800080\nimages/7_sp.jpg 32x16 : fill #ff0000c0 size=50,100 at=25,50");
    // Half-opaque orange has to keep its full 255 and 128; colours multiplied by opacity would
    // read about 128 and 64.
    const engine::Color4 pixel = engine::Image::load(made("ui/a.png"))->pixel(4, 4);
    EXPECT_THAT((std::vector<int>{pixel.r, pixel.g, pixel.b, pixel.a}), ElementsAre(255, 128, 0, 128));

    const engine::Image* mask = engine::Image::load(made("images/7_spo.jpg"));
    ASSERT_TRUE(mask);
    // The mask holds opacity as grey. The fill covers the left 16 of 32 columns, so x = 4 gives
    // 0xc0 and x = 28 gives 0; the tolerance allows for JPEG loss.
    EXPECT_NEAR(mask->pixel(4, 8).r, 0xc0, 3);
    EXPECT_NEAR(mask->pixel(28, 8).r, 0, 3);
    EXPECT_NEAR(engine::Image::load(made("images/7_sp.jpg"))->pixel(4, 8).r, 255, 3);
}

TEST_F(AssetBuild, TheEngineReadsSheetsFontsParticlesAndSkeletons) {
    build(
        "fx.plist 20x10 frames=11 : burst\n"
        "digits.fnt 40x40 chars=1Ж : text $char\n"
        "embers.plist 8x8 particles count=7 life=2,0.5 gravity=0,-9 color=#ff000080 : light\n"
        "drake.json 100x80 : light move=pulse | figure 🐉 size=50 at=75,25");

    const auto names = engine::SpriteFrameCache::shared().loadSheet(made("effect/fx.plist"));
    // Eleven frames take the numbering to two digits, from fx_00 to fx_10.
    ASSERT_EQ(names.size(), 11u);
    EXPECT_EQ(names[0], "fx_00.png");
    EXPECT_EQ(engine::SpriteFrameCache::shared().find("fx_10.png")->size().width, 20);

    const engine::BitmapFont* font = engine::BitmapFont::named(made("fonts/digits.fnt"));
    // The recipe lists no space, yet the font has to contain one.
    ASSERT_TRUE(font && font->glyph(U'1') && font->glyph(U'Ж') && font->glyph(U' '));
    EXPECT_GT(font->glyph(U'Ж')->advance, font->glyph(U'1')->advance);

    const auto embers = engine::ParticleSettings::load(made("effect/embers.plist"));
    EXPECT_EQ(embers.maxParticles, 7);
    EXPECT_EQ(embers.life.variance, 0.5f);
    EXPECT_EQ(embers.gravity.y, -9);
    EXPECT_EQ(embers.startColor.a, 128);
    EXPECT_TRUE(engine::SpriteFrame::named(embers.image));

    const auto* drake = engine::Skeleton::create(made("spine_ui/drake.json"), made("spine_ui/drake.atlas"));
    for (const char* animation : {"idle", "attack", "strike"}) EXPECT_GT(drake->duration(animation), 0) << animation;
    // The figure sits at 75% of 100 across and 25% of 80 down. Bones count from the bottom centre,
    // which gives 75 - 50 = 25 and 80 - 20 = 60.
    EXPECT_EQ(drake->bonePosition("drake_01.png").x, 25);
    EXPECT_EQ(drake->bonePosition("drake_01.png").y, 60);
    EXPECT_THAT(log.errors(), IsEmpty());
}

}  // namespace
