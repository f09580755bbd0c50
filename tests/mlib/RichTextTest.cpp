/*
 * Turns markup into runs of styled text and compares them, written out as one string, with the
 * expected ones. The base style F, 12 and 1,2,3 is passed to each parse, so a value that differs
 * from it must come from the markup.
 */
#include <gmock/gmock.h>

#include "mlib/c++/TextFormat.h"
#include "mlib/ccext/MRichText.h"

namespace {

/// Each run as "[text|font size r,g,b bitmap font]".
std::string runsOf(const std::string& markup) {
    std::string runs;
    for (const auto& [text, style] : mlib::parse_markup(markup, {"F", 12, {1, 2, 3}})) {
        runs += mlib::format_text("[%s|%s %g %d,%d,%d%s]", text, style.fontName, style.fontSize, style.color.r,
                                  style.color.g, style.color.b, style.bitmapFont);
    }
    return runs;
}

TEST(RichText, ElementsInheritAllButTheBitmapFont) {
    // Any element name can carry a style, and unknown attributes are ignored. A size that is no
    // number becomes 0 and is inherited as such. Text that does not parse as markup is shown as it
    // stands.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {R"(a<text c="255,0,0">b</text>c)", "[a|F 12 1,2,3][b|F 12 255,0,0][c|F 12 1,2,3]"},
        {R"(<b f="G" x="1">x<text s="22.5">y</text>z</b>)", "[x|G 12 1,2,3][y|G 22.5 1,2,3][z|G 12 1,2,3]"},
        {R"(<text bmp=" a.fnt" s="abc">1<text>2</text></text>)", "[1|F 0 1,2,3 a.fnt][2|F 0 1,2,3]"},
        {"<text>a</text> <text>b</text>", "[a|F 12 1,2,3][ |F 12 1,2,3][b|F 12 1,2,3]"},
        {"1 < 2", "[1 < 2|F 12 1,2,3]"},
    };
    for (const auto& [markup, runs] : cases) EXPECT_EQ(runsOf(markup), runs) << markup;
}

TEST(RichText, Colours) {
    // A part keeps its low eight bits, so 300 gives 300 - 256 = 44, and missing or unreadable
    // parts are 0. After "#" the hexadecimal digits form one number up to the first other
    // character: FF is 255, which lands in blue.
    const std::pair<std::string, std::string> cases[] = {
        {"300,0,0", "44,0,0"},     {"0,abc, 7", "0,0,7"}, {"1,2,#3", "1,2,0"}, {"9", "9,0,0"},
        {"#FFA633", "255,166,51"}, {"#FFz", "0,0,255"},   {"#", "0,0,0"}};
    for (const auto& [value, color] : cases)
        EXPECT_EQ(runsOf("<text c=\"" + value + "\">x</text>"), "[x|F 12 " + color + "]");
}

TEST(RichText, AnEscapedNameShowsAsWritten) {
    EXPECT_EQ(runsOf("<text>" + mlib::escape_markup("</text>&lt;") + "</text>"), "[</text>&lt;|F 12 1,2,3]");
}

}  // namespace
