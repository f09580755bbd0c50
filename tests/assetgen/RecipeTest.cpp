/*
 * Checks how recipe text is read: naming, ranges, macros, repeated definitions and the wording of
 * faults. Most tests only cook the text and look at the resulting recipes; those on faults and
 * instruments also produce the files, because some mistakes show only then. The last test ties the
 * manual to the code by drawing or playing its examples, so a new painter or instrument needs a
 * row there.
 */
#include <gmock/gmock.h>

#include "tests/assetgen/Recipes.h"
#include "tools/assetgen/output/Builder.h"
#include "tools/assetgen/output/Products.h"
#include "tools/assetgen/paint/Painters.h"
#include "tools/assetgen/sound/Instruments.h"

namespace {

using namespace assetgen;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

Words pathsOf(const std::string& text) {
    Words paths;
    for (const Recipe& recipe : cook(text).recipes) paths.push_back(recipe.path);
    return paths;
}

// Produces each recipe as a build would, so that faults found while painting or playing surface as
// well as those found while cooking.
void makeAll(const std::string& text) {
    const Cookbook book = cook(text);
    forEachRecipe(book.recipes, [&](size_t index) { produce(book.recipes[index], book.palette); });
}

TEST(Recipes, NamesChooseTheirFolders) {
    // A prefix or the file type picks the folder, unless the recipe names one, as 2misc does for
    // btn_b.png. Paths under server/ stay outside resources, and each +p or +d adds a product with
    // that suffix.
    EXPECT_THAT(pathsOf("btn_a.png 8x8 +p +d : light\n"
                        "2misc/btn_b.png 8x8 : light\n"
                        "server/images/1.jpg 8x8 : light\n"
                        "eff_a.plist 8x8 : burst\n"
                        "bgm_a.mp3 : drums\n"
                        "tap.mp3 : thud"),
                ElementsAre("resources/2button/btn_a.png", "resources/2button/btn_a_p.png",
                            "resources/2button/btn_a_d.png", "resources/2misc/btn_b.png", "server/images/1.jpg",
                            "resources/effect/eff_a.plist", "resources/music/bgm_a.mp3", "resources/sound/tap.mp3"));
}

TEST(Recipes, RangesMultiplyAndListsFollowThem) {
    // The number and the suffix are ranges and multiply to 3 x 2 rows, the last one changing
    // fastest. {p,q} follows the number and starts over at 11, while {2:u,v} follows the second
    // range. $1 and $2 repeat the current values, with the leading zero kept.
    EXPECT_THAT(
        expandRanges("a{09..11}{,_x} $1 {p,q} {2:u,v}$2", 0),
        ElementsAre("a09 09 p u", "a09_x 09 p v_x", "a10 10 q u", "a10_x 10 q v_x", "a11 11 p u", "a11_x 11 p v_x"));
}

TEST(Recipes, MacrosTakeDefaultsNamesAndModifiersWhereverTheyAreDefined) {
    const Cookbook book = cook(
        "pair {1,2} {\"A B\",C}  # a comment\n"
        "set pair id words = a$id.png 8x8 : sticker $words alpha=50 ;\n"
        "    b$id_x.png 8x8 : sticker ink=#102030 words=$words extra=🦊\n"
        "def sticker words ink=red extra=none = text $words $ink | emoji $extra");
    // Two rows of `pair` times two recipes in the set.
    ASSERT_EQ(book.recipes.size(), 4u);
    const Layer& plain = book.recipes[0].layers.at(0);
    // `sticker` has no parameter called alpha, so it stays on the layer as a modifier.
    EXPECT_EQ(plain.values, (Values{{"alpha", "50"}}));
    // With `extra` left at none, the emoji layer is dropped and only the text remains.
    ASSERT_EQ(plain.children.size(), 1u);
    EXPECT_EQ(plain.children[0].values.at("text"), "A B");
    EXPECT_EQ(plain.children[0].values.at("color"), "red");

    // `$id_x` is read as the column id followed by _x.
    EXPECT_EQ(book.recipes[3].path, "resources/ui/b2_x.png");
    const Layer& adorned = book.recipes[3].layers.at(0);
    ASSERT_EQ(adorned.children.size(), 2u);
    EXPECT_EQ(adorned.children[0].values.at("color"), "#102030");
}

TEST(Recipes, ANameMayBeRepeatedButNotRedefined) {
    // Spacing and a spelt-out parameter name make no difference, so these two lines count as one
    // recipe.
    EXPECT_EQ(pathsOf("a.png 8x8 : fill red\na.png  8x8 : fill color=red").size(), 1u);
    EXPECT_EQ(pathsOf("ui/a.png 8x8 : light\nserver/a.png 8x8 : fill red").size(), 2u);
    // In each case the second line clashes with the first, and the fault has to name both. Folders
    // under resources do not set names apart, and products made on the side count too: a.plist
    // also writes a.png, and +p writes a_p.png.
    for (const char* text :
         {"a.png 8x8 : fill red\na.png 8x8 : fill blue", "2bg/a.png 8x8 : fill red\n2misc/a.png 9x9 : fill red",
          "a.plist 8x8 : burst\na.png 8x8 : light", "a.png 8x8 +p : light\na_p.png 8x8 : light",
          "def x = light\ndef x = rays", "color x = red\ncolor x = blue"}) {
        EXPECT_THAT(faultOf([&] { cook(text); }), AllOf(StartsWith("test.art:2: "), HasSubstr("at test.art:1")))
            << text;
    }
}

TEST(Recipes, AFaultNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"a.png 8x8 : blob", "no painter 'blob'"},
        {"a.png 8x8 : fill red radius=3", "no parameter 'radius'"},
        {"a.png 8x8 : light red blue", "no use for 'blue'"},
        {"a.png 8x8 : text", "needs its 'text'"},
        {"a.png 0x8 : light", "expected a size"},
        {"a.png : light", "expected a size"},
        {"a.png 8x8 light", "expected 'NAME WxH :"},
        {"a.gif 8x8 : light", "neither a set nor"},
        {"../a.png 8x8 : light", "leaves the build folder"},
        {"a{3..1}.png 8x8 : light", "bad range"},
        {"a.png 8x8 : fill {red,blue}", "needs a range in the name"},
        {"a.png 8x8 : text \"open", "quote is not closed"},
        {"a.png 8x8 : again\ndef again = again", "uses itself"},
        {"a.png 8x8 : fill mauve", "no colour 'mauve'"},
        {"a.png 8x8 : light size=big", "'big' is not a number"},
        {"a.png 8x8 : emoji fox", "not one emoji"},
        {"a.png 8x8 : shape blob", "no shape 'blob'"},
        {"a.png 8x8 : scene moon", "no biome 'moon'"},
        {"a.plist 8x8 frames=0 : burst", "from 1 to 100 frames"},
        {"a.mp3 : notes H4", "not a note"},
        {"a.mp3 : light", "no instrument 'light'"},
    };
    for (const auto& [line, message] : cases) {
        const std::string text = std::string("# heading\n\n") + line;
        EXPECT_THAT(faultOf([&] { makeAll(text); }), AllOf(StartsWith("test.art:3: "), HasSubstr(message)));
    }
}

/// The example in the manual's table row for a painter or an instrument.
std::string documentedExample(const std::string& name) {
    static const std::string manual = support::readFile(support::fixture("../docs/art.md"));
    // The space after the name keeps a name from matching a longer one that begins with it.
    const size_t row = manual.find("\n| `" + name + ' ');
    // No painter goes by this word, so a missing row makes the test fail.
    if (row == std::string::npos) return "undocumented";
    // The example is the last text between backticks in the row, so both ends are searched for
    // backwards from the line's end.
    const size_t end = manual.rfind('`', manual.find('\n', row + 1));
    const size_t start = manual.rfind('`', end - 1) + 1;
    return manual.substr(start, end - start);
}

TEST(Recipes, EveryPainterHasAnExampleInTheManualThatDraws) {
    for (const Painter& painter : allPainters()) {
        SCOPED_TRACE(painter.name);
        // The slate base gives painters that alter what lies beneath them something to work on;
        // the example is then layer 1.
        const Cookbook book = cook("a.png 96x96 : fill slate | " + documentedExample(painter.name));
        const std::vector<Layer>& layers = book.recipes.at(0).layers;
        EXPECT_EQ(layers.at(1).name, painter.name);
        // Compared with the base alone at the same time, so an example that leaves no mark fails.
        EXPECT_TRUE(paintLayers(layers, book.palette, 96, 96, 0.4).toPng() !=
                    paintLayers({layers[0]}, book.palette, 96, 96, 0.4).toPng());
    }
    for (const Instrument& instrument : effectInstruments()) {
        EXPECT_EQ(faultOf([&] { makeAll("a.mp3 : " + documentedExample(instrument.name)); }), "") << instrument.name;
    }
}

}  // namespace
