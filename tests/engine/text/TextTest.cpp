/*
 * Checks text from characters to touch: breaking into lines, right-to-left order, glyphs, labels,
 * markup and rich text. The lowest cases call the free functions with every advance set to one, so
 * their expected lines can be counted by hand. The label cases use real faces, and mostly compare
 * one label with another or with a bound rather than with fixed pixel sizes. Labels are changed in
 * place between checks, so later checks in a test depend on the setters called before them.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/text/Bidi.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "tests/support/Folders.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

// A line gives up the blanks it breaks at, however many: "ab cde   f" becomes "ab cde" and "f". A
// hyphen allows a break after it before a letter, but not before a digit, so "1-23" stays whole
// while "12-b" may part. A word wider than the line is cut at the width. An ideographic full stop
// may not begin a line, so the sixth character moves down with it although six would fit.
TEST(LineBreaker, WrapsAtTheBestPlace) {
    // Every character is one wide and a line holds six.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"one two three", "one|two|three|"},
        {"ab cde   f", "ab cde|f|"},
        {"a\n\nb\n", "a||b||"},
        {"непобедимый я", "непобе|димый|я|"},
        {"кто-нибудь", "кто-|нибудь|"},
        {"atk -100", "atk|-100|"},
        {"ур. 1-23", "ур.|1-23|"},
        {"go 12-b", "go 12-|b|"},
        {"一二三四五六。七", "一二三四五|六。七|"},
    };
    // The bar after each line makes empty lines visible: "a\n\nb\n" gives four lines, the second
    // and last of them empty, while an empty text gives no line at all.
    for (const auto& [text, expected] : cases) {
        const std::u32string characters = utf8::decode(text);
        std::string joined;
        for (const TextLine& line : breakLines(characters, std::vector<float>(characters.size(), 1), 6)) {
            joined += utf8::encode(characters.substr(line.begin, line.end - line.begin)) + "|";
        }
        EXPECT_EQ(joined, expected);
    }
}

TEST(Label, HasItsSizeAtOnceWithoutAContext) {
    Label* label = Label::create("Лесной дух", "Some Unknown Face", 24);
    const Size oneLine = label->contentSize();
    // A face that can't be found measures exactly as the default one.
    EXPECT_EQ(oneLine, Label::create("Лесной дух", 24)->contentSize());
    EXPECT_NEAR(oneLine.width, 130, 10);

    // A box exactly as wide as the text must not wrap it, so rounding in the width sum may not
    // push out the last word. The height of 0 leaves the height to the text.
    label->setDimensions({oneLine.width, 0});
    EXPECT_EQ(label->contentSize(), oneLine);
    // About 130 wide at its full length, the text needs two lines in 100. The content keeps the
    // given width, not that of the longer line.
    label->setDimensions({100, 0});
    EXPECT_EQ(label->contentSize(), Size(100, 2 * oneLine.height));
    EXPECT_EQ(Label::create("")->contentSize(), Size());
    EXPECT_EQ(Label::create("森林", 20)->width(), 40) << "from the fallback face";
}

// The y axis points up: text at the bottom of the box starts at 0, and text at the top ends at the
// box's height of 100.
TEST(Label, AlignsWithinItsDimensions) {
    Label* label = Label::create("Дуб", "", 20, {200, 100}, TextAlignment::Right, VerticalAlignment::Bottom);
    EXPECT_FLOAT_EQ(label->textBounds().maxX(), 200);
    EXPECT_EQ(label->textBounds().minY(), 0);
    label->setVerticalAlignment(VerticalAlignment::Top);
    EXPECT_EQ(label->textBounds().maxY(), 100);
}

TEST(Label, ShrinksOnlyAsFarAsNeededAndGrowsBack) {
    Label* label = Label::create("Получить награду", "", 24, {170, 30});
    EXPECT_TRUE(label->overflows());
    label->setShrinksToFit(true);
    EXPECT_FALSE(label->overflows());
    EXPECT_EQ(label->lineCount(), 1u);
    // Guards against shrinking too much: the fitted line must still fill more than 160 of the 170
    // available.
    EXPECT_GT(label->textBounds().size.width, 160);
    // Fitting starts again from the requested size with each new text, so a short one returns to
    // 24 instead of keeping the size its predecessor needed.
    label->setText("Да");
    EXPECT_EQ(label->fittedFontSize(), 24);
    label->setText(std::string(200, 'W'));
    EXPECT_TRUE(label->overflows());

    Label* narrow = Label::create("Получить награду", 24);
    // A maximum width shrinks the text by itself, without a call to setShrinksToFit.
    narrow->setMaxWidth(170);
    EXPECT_THAT(narrow->width(), testing::AllOf(testing::Gt(160), testing::Le(170)));
}

TEST(Label, CutsWhatDoesNotFitEvenAtItsSmallestSize) {
    std::string endless;
    while (endless.size() < 10000) endless += "Бесконечно длинное имя ";
    Label* name = Label::create(endless, 24);
    name->setMaxWidth(170);
    EXPECT_LE(name->textBounds().size.width, 170);
    EXPECT_EQ(name->lineCount(), 1u);
    EXPECT_TRUE(name->overflows());
    EXPECT_EQ(name->text(), endless) << "the text itself is kept";
    // Nothing of the cut may remain after a new text: the label must be as wide as one that never
    // had a limit.
    name->setText("Да");
    EXPECT_FALSE(name->overflows());
    EXPECT_EQ(name->width(), Label::create("Да", 24)->width());

    Label* bulletin = Label::create(endless, "", 20, {300, 60});
    bulletin->setShrinksToFit(true);
    // The height may pass the box by up to one font size, so a last line that sticks out partly is
    // accepted. What matters is that thousands of characters don't become hundreds of lines.
    EXPECT_LE(bulletin->textBounds().size.height, 60 + bulletin->fittedFontSize());
    EXPECT_LT(bulletin->lineCount(), 10u);
    Label* plain = Label::create(endless, "", 20, {300, 60});
    EXPECT_LE(plain->lineCount(), 3u) << "also without shrinking";
}

TEST(Label, ShrinksNoFurtherThanItsSmallestSizeAndIsCutThere) {
    Label* name = Label::create("Бесконечно длинное имя игрока", 26);
    name->setMaxWidth(206);
    // Without a floor the fitted size has to be below 20, or the checks that follow would pass
    // even if the floor did nothing.
    ASSERT_LT(name->fittedFontSize(), 20) << "the text must need more shrinking than the floor allows";
    name->setSmallestFontSize(20);
    EXPECT_EQ(name->fittedFontSize(), 20);
    EXPECT_TRUE(name->overflows());
    EXPECT_LE(name->textBounds().size.width, 206);
    EXPECT_EQ(name->seenLine(0).back(), U'\u2026');
    EXPECT_EQ(name->lineCount(), 1u);

    name->setText("Игрок с именем");
    EXPECT_FALSE(name->overflows()) << "what fits at a size above the floor is shrunk as before";
    EXPECT_GT(name->fittedFontSize(), 20);
    name->setText("Лис");
    EXPECT_EQ(name->fittedFontSize(), 26);
    // The font size is now below the floor of 20. The floor limits shrinking and must not enlarge
    // the text to reach it.
    name->setFontSize(16);
    name->setText(std::string(60, 'W'));
    EXPECT_EQ(name->fittedFontSize(), 16) << "a floor above the font keeps the font";
    EXPECT_TRUE(name->overflows());
}

TEST(Label, ControlsAndDirectionMarksTakeNoRoom) {
    const float plain = Label::create("Лис", 24)->width();
    EXPECT_EQ(Label::create("Л\x01\x07\x1b\rи\xe2\x80\xaeс\xe2\x80\x8f\xe2\x80\xac\xc2\x85", 24)->width(), plain);
    // A tab is the exception among the controls: it is as wide as a blank. A line feed still
    // starts a new line here, as this label has no limit that would hold it to one.
    EXPECT_EQ(Label::create("Л\tис", 24)->width(), Label::create("Л ис", 24)->width());
    EXPECT_EQ(Label::create("Л\nис", 24)->lineCount(), 2u);
}

TEST(Label, MeantForOneLineShowsALineBreakAsABlank) {
    const float blank = Label::create("Лис лес", 24)->width();
    Label* name = Label::create("Лис\nлес", 24);
    name->setMaxWidth(300);
    EXPECT_EQ(name->lineCount(), 1u);
    EXPECT_EQ(name->width(), blank);
    // At size 24 a box 30 high has room for one line, and that is what turns the line break into a
    // blank.
    Label* row = Label::create("Лис\nлес", "", 24, {300, 30});
    EXPECT_EQ(row->lineCount(), 1u);
    EXPECT_FALSE(row->overflows());
    EXPECT_EQ(row->text(), "Лис\nлес") << "the text itself is kept";

    // The choice between one line and several is made at the requested size. If it were made again
    // while shrinking, the text could become two tiny lines instead of one at 24.
    row->setShrinksToFit(true);
    EXPECT_EQ(row->lineCount(), 1u) << "also where two small lines would fit";
    EXPECT_EQ(row->fittedFontSize(), 24);

    // Where two lines fit, and where the text follows its lines, a line break stays one.
    EXPECT_EQ(Label::create("Лис\nлес", "", 24, {300, 60})->lineCount(), 2u);
    EXPECT_EQ(Label::create("Лис\nлес", "", 24, {300, 0})->lineCount(), 2u);
    EXPECT_EQ(Label::create("Лис\nлес", 24)->lineCount(), 2u);
}

TEST(Bidi, LinesOfRightToLeftScriptsAreSeenInReadingOrder) {
    // Every character is one wide and a line holds eight; each case gives the lines as stored and as seen.
    const std::pair<const char*, const char*> cases[] = {
        {"Лис лес", "Лис лес|"},
        {"שלום", "םולש|"},
        {"Вошёл שלום!", "Вошёл|םולש!|"},
        {"שלום 123", "123 םולש|"},
        {"(שלום)", "(םולש)|"},
        {"אבג דהו זחט", "והד גבא|טחז|"},
        // Letters that join take their forms, in the order of reading too: isolated meem, final alef, medial lam,
        // initial seen.
        {"سلام", "\uFEE1\uFE8E\uFEE0\uFEB3|"},
    };
    // The first strong letter sets the direction of the whole text, not of each line. In "Вошёл
    // שלום!" the second line holds only Hebrew, yet its exclamation mark stays on the right
    // because the text began in Cyrillic. "שלום 123" starts in Hebrew, so its number moves to the
    // left but keeps its digits in order.
    for (const auto& [stored, expected] : cases) {
        std::u32string characters = utf8::decode(stored);
        // Shaping changes the characters in place, so it has to come before they are measured and
        // broken.
        if (bidi::hasRightToLeft(characters)) bidi::shape(characters);
        const auto lines = breakLines(characters, std::vector<float>(characters.size(), 1), 8);
        // Order is worked out line by line after breaking. Reversing "אבג דהו זחט" as a whole
        // first would put its last word on the first line.
        const std::u32string seen = bidi::displayOrder(characters, lines);
        std::string joined;
        for (const TextLine& line : lines) joined += utf8::encode(seen.substr(line.begin, line.end - line.begin)) + "|";
        EXPECT_EQ(joined, utf8::encode(utf8::decode(expected))) << stored;
    }
    // Digits, blanks and brackets have no direction that counts as right to left.
    EXPECT_FALSE(bidi::hasRightToLeft(U"Лис 123 (лес)"));
}

TEST(Label, ShowsAnotherPlayersHebrewOrArabicRightToLeftAndOurOwnTextsAsStored) {
    Label* name = Label::create("Игрок שלום", 24);
    EXPECT_EQ(utf8::encode(name->seenLine(0)), "Игрок םולש");
    EXPECT_EQ(name->text(), "Игрок שלום") << "the text itself is kept";
    // Reordering moves characters without changing the sum of their widths.
    EXPECT_EQ(name->width(), Label::create("Игрок םולש", 24)->width());
    EXPECT_EQ(utf8::encode(Label::create("Лесной дух (ур. 5)", 24)->seenLine(0)), "Лесной дух (ур. 5)");

    // A cut name still ends in its ellipsis, which in a line read from the right stands on its left.
    std::string endless;
    while (endless.size() < 400) endless += "שלום ";
    Label* cut = Label::create(endless, 24);
    cut->setMaxWidth(170);
    ASSERT_TRUE(cut->overflows());
    EXPECT_EQ(cut->seenLine(0).front(), U'\u2026');
}

TEST(Label, AJoinedEmojiIsMeasuredBrokenAndCutAsOneCharacter) {
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    // A single dragon is the yardstick: each sequence, however many code points it has, must be as
    // wide as this one character.
    const float one = Label::create("\U0001F409", 24)->width();
    const char* sequences[] = {
        "\U0001F468\u200D\U0001F469\u200D\U0001F467",                              // a family
        "\U0001F44D\U0001F3FD",                                                    // a skin tone
        "\U0001F1F7\U0001F1FA",                                                    // a flag of two letters
        "1\uFE0F\u20E3",                                                           // a keycap
        "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F",  // a flag of tags
        "\u2764\uFE0F",                                                            // a letter shown as an emoji
        "\U0001F9D1\U0001F3FB\u200D\u2764\uFE0F\u200D\U0001F48B\u200D\U0001F9D1\U0001F3FC",
    };
    for (const char* sequence : sequences) {
        Label* label = Label::create(sequence, 24);
        EXPECT_EQ(label->width(), one) << sequence;
        EXPECT_EQ(utf8::encode(label->seenLine(0)), sequence) << "seen as written";
        // Letters on both sides show that a sequence neither swallows its neighbours nor adds room
        // between them.
        EXPECT_EQ(Label::create(std::string("a") + sequence + "b", 24)->width(),
                  Label::create("a\U0001F409b", 24)->width())
            << sequence;
    }

    // Cut to fit, or broken inside a word wider than its box, a family stays whole.
    Label* name = Label::create("Ж" + family + family + family, "", 24,
                                {Label::create("Ж\U0001F409\u2026", 24)->width() + one / 2, 30});
    // The box holds the letter, one emoji and the ellipsis with half an emoji to spare. The second
    // family therefore doesn't fit, and the cut must fall between families, not at a joiner within
    // one.
    ASSERT_TRUE(name->overflows());
    EXPECT_EQ(utf8::encode(name->seenLine(0)), "Ж" + family + "\u2026");
    // One and a half emoji wide: the two families can't share a line, and the only place to break
    // is between them.
    Label* narrow = Label::create(family + family, "", 24, {one * 1.5f, 0});
    ASSERT_EQ(narrow->lineCount(), 2u);
    EXPECT_EQ(utf8::encode(narrow->seenLine(1)), family);

    // Right to left, the family keeps its own order.
    EXPECT_EQ(utf8::encode(Label::create("שלום " + family, 24)->seenLine(0)), family + " םולש");
    // A rich text measures it as its label draws it.
    EXPECT_EQ(RichText::create("<p>" + family + "</p>")->width(), Label::create(family, 22)->width());
}

TEST(Label, ASequenceTheFaceCannotJoinShowsItsPartsAndSelectorsPickTheFace) {
    const float one = Label::create("\U0001F409", 24)->width();
    // A dragon joined to a fire has no picture of its own: both show, side by side, yet are never split.
    const std::string fiery = "\U0001F409\u200D\U0001F525";
    EXPECT_EQ(Label::create(fiery, 24)->width(), 2 * one);
    // The pair is two emoji wide in a box of one and a half, and still stays on one line.
    EXPECT_EQ(Label::create(fiery, "", 24, {one * 1.5f, 0})->lineCount(), 1u);
    // Asked to show as text, a character keeps the face of letters; as an emoji, it takes the emoji face.
    const float heart = Label::create("\u2764", 24)->width();
    // The two faces must differ in width for this character, or the next two checks couldn't tell
    // which one was used.
    EXPECT_NE(heart, one);
    EXPECT_EQ(Label::create("\u2764\uFE0E", 24)->width(), heart);
    EXPECT_EQ(Label::create("\u2764\uFE0F", 24)->width(), one);
    // Selectors and tags that join nothing, and people past a family's size, take no room of their own.
    const float fox = Label::create("Лис", 24)->width();
    EXPECT_EQ(Label::create("Лис\uFE0E\uFE0F\U000E0067\U000E007F\u200D", 24)->width(), fox);
    std::string crowd;
    // Two thousand people linked by joiners offer no ordinary place to break, yet the result must
    // still be cut to the width.
    for (int i = 0; i < 2000; ++i) crowd += "\U0001F468\u200D";
    Label* endless = Label::create(crowd, 24);
    endless->setMaxWidth(300);
    EXPECT_TRUE(endless->overflows());
    EXPECT_LE(endless->width(), 300);
}

TEST(Font, OtherScriptsAndEmojiComeFromTheFacesBehind) {
    Font& font = Font::named(Font::MAIN_FILE);
    for (const char32_t character : {U'ש', U'\U0001F409'}) {
        EXPECT_GT(font.advance(character, 20), 10);
        EXPECT_TRUE(font.glyph(character, 20, 0, 0).texture);
    }
    EXPECT_FALSE(font.glyph(U'ש', 20, 0, 0).isColored);
    EXPECT_TRUE(font.glyph(U'\U0001F600', 20, 0, 0).isColored) << "a pictograph that the face of symbols also has";
    EXPECT_FALSE(font.glyph(U'\u2764', 20, 0, 0).isColored) << "a symbol shown as text unless asked otherwise";
    const Font::Glyph dragon = font.glyph(U'\U0001F409', 20, 0, 0);
    EXPECT_TRUE(dragon.isColored);
    // Two pixels are taken off the texture's width before comparing. With an advance of 24, for
    // example, textures 24 to 28 wide pass.
    EXPECT_NEAR(dragon.texture->size().width - 2, font.advance(U'\U0001F409', 20), 2) << "scaled to the size asked for";
    EXPECT_FALSE(font.glyph(U'\U0001F409', 20, 2, 0).texture) << "a picture has no outline";
}

TEST(Font, GlyphsAreRasterisedAheadAsTheirAlphaAndOutliveTheirRequests) {
    Font& font = Font::named(Font::MAIN_FILE);
    // Taken before the cache is put under pressure, as the reference for the same glyph at the
    // end.
    const Font::Glyph alone = font.glyph(U'Ж', 31, 0, 1);
    ASSERT_TRUE(alone.texture);
    EXPECT_EQ(alone.texture->image(), nullptr) << "one byte a pixel";
    const std::vector<std::uint8_t> alpha = alone.texture->whiteAlpha();
    const int width = static_cast<int>(alone.texture->size().width);
    ASSERT_EQ(alpha.size(), width * static_cast<std::size_t>(alone.texture->size().height));
    EXPECT_TRUE(std::all_of(alpha.begin(), alpha.begin() + width, [](auto a) { return a == 0; })) << "a clear margin";
    EXPECT_EQ(*std::max_element(alpha.begin(), alpha.end()), 255);

    // Far more asked for ahead than are kept: those under way when the cache makes room are dropped, and are
    // rasterised again, the same, when they are needed.
    const std::u32string letters = utf8::decode("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя");
    // Sizes run from 10 to 59.75 in steps of a quarter. With 64 letters at 200 sizes that makes
    // 12,800 requests.
    for (int quarters = 40; quarters < 240; ++quarters) {
        for (const char32_t letter : letters) font.prepare(letter, quarters / 4.0f, quarters % 3, quarters % 3);
    }
    // The last two arguments follow the same remainder as above, so each glyph fetched here is one
    // that was asked for ahead. The step of 37 samples six sizes and meets each remainder twice.
    for (int quarters = 40; quarters < 240; quarters += 37) {
        EXPECT_TRUE(font.glyph(U'я', quarters / 4.0f, quarters % 3, quarters % 3).texture) << quarters;
    }
    EXPECT_EQ(font.glyph(U'Ж', 31, 0, 1).texture->whiteAlpha(), alpha);
    EXPECT_EQ(font.glyph(U' ', 31, 0, 1).texture, nullptr) << "a blank";
}

TEST(Font, ABrokenFileIsNamedAndStillMeasures) {
    support::TemporaryFolder folder;
    // The capture has to exist before the font, whose constructor reports the broken file. Exactly
    // one error is expected, even though measuring follows.
    support::LogCapture log;
    Font font(folder.write("broken.ttf", "not a font"));
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("broken.ttf")));
    EXPECT_GT(font.advance(U'a', 20), 0);
    EXPECT_GT(font.lineHeight(20), 20);
}

TEST(Markup, YieldsTheTextOfAnyInput) {
    // Runs of white space collapse to one blank and vanish at the edges of a paragraph. Unknown
    // entities and a "<" that opens no tag stay as text. A tag ends at its ">" even inside an
    // unclosed quote, while one that never ends is kept as written.
    const std::pair<const char*, const char*> cases[] = {
        {"<html><head><title>x</title></head><body>\n <p>a \n b </p> <P>c<br/><br>d</p></body></html>", "a b\nc\n\nd"},
        {"1 &lt; 2 &amp;&#1071;&#x44F; &bogus; & 3 < 4", "1 < 2 &Яя &bogus; & 3 < 4"},
        {"<!-- <p> --></font>a<font color>b<i =\"x>c<a href='", "abc<a href='"},
        {"</html>", ""},
    };
    for (const auto& [html, expected] : cases) EXPECT_EQ(utf8::encode(parseMarkup(html, {}).characters), expected);
}

TEST(Markup, StylesNestAndEndWithTheirElement) {
    // The link is never closed. The first closing font tag ends the red font and the link inside
    // it, so "d" equals "a" again: orange, size 30, no link. The second one returns "e" to the
    // default style. "b" sets only a colour and inherits its size.
    const StyledText text = parseMarkup(
        R"(<font color="#ff8000" size=30>a<font color=red>b<a href='http://x/?p=1&amp;q=2'>c</font>d</font>e)", {});
    ASSERT_EQ(text.characters, U"abcde");
    EXPECT_EQ(text.styleAt(0).color, Color3(255, 128, 0));
    EXPECT_EQ(text.styleAt(1).color, colors::RED);
    EXPECT_EQ(text.styleAt(1).fontSize, 30);
    EXPECT_EQ(text.styleAt(2).link, "http://x/?p=1&q=2");
    EXPECT_EQ(text.styleAt(3), text.styleAt(0));
    EXPECT_EQ(text.styleAt(4), TextStyle{});
}

TEST(RichText, KeepsItsWidthAndTakesItsTextsHeight) {
    RichText* text = RichText::create("<html>раз два три</html>", 400);
    const float oneLine = text->height();
    // At a width of 50 each of the three words takes its own line. The height of 999 is ignored in
    // favour of the text's.
    text->setContentSize({50, 999});
    EXPECT_EQ(text->contentSize(), Size(50, 3 * oneLine));
}

TEST(RichText, OnlyATapOnAVisibleLinkOpensIt) {
    RichText* text = RichText::create("<html>plain<br><a href=\"https://example.org\">link</a></html>", 300);
    std::vector<std::string> opened;
    text->setLinkHandler([&](const std::string& address) { opened.push_back(address); });
    const auto touch = [&](Point from, Point to) {
        // As in real input, the end of a touch is delivered only if its beginning was accepted.
        if (text->touchBegan({0, from, from, from})) text->touchEnded({0, to, from, from});
    };
    // The y axis points up, so the link on the second line lies below "plain", which is at 42.
    const Point onLink{10, 14};
    touch({10, 42}, {10, 42});
    // Begins on the link but is released away from it, which must not open it.
    touch(onLink, {10, 80});
    EXPECT_TRUE(opened.empty());
    touch(onLink, onLink);
    // The touch area now starts at y 30 and leaves out the link at 14. The same tap must do
    // nothing, so the list still holds the one address from the tap before.
    text->setTouchArea({0, 30, 300, 100});
    touch(onLink, onLink);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org"));
}

}  // namespace
}  // namespace engine
