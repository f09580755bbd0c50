/*
 * Checks the byte buffer, the logger, text formatting, translation, small utilities and the
 * language list, mostly by comparing text with exact expected results. The translation manager is
 * one shared object, so its fixture empties the dictionary after each test. The logger test
 * freezes the clock to get a fixed time stamp and lets it run again before it compares. Formatting
 * underlies translation: a format string is turned into a key with numbered placeholders, looked
 * up, and filled with the arguments.
 */
#include "engine/base/Clock.h"
#include "engine/base/Prelude.h"
#include "engine/files/Plist.h"
#include "mlib/c++/MBuffer.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/MLogger.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MLanguageManager.h"
#include "tests/support/Folders.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

using namespace mlib;
using namespace std::string_literals;
using testing::ElementsAre;

namespace {

std::string hexOf(const MBuffer& buffer) {
    std::string hex;
    // Goes by size, not by the read position, so a buffer can be shown before or after reading.
    for (unsigned i = 0; i < buffer.size(); ++i) hex += char2hex(buffer.getData()[i]);
    return hex;
}

TEST(Buffer, EncodesBigEndianAndThrowsPastTheEnd) {
    const support::LogCapture log;
    MBuffer buffer;
    // The number takes four bytes, highest first, and the text one length byte and its two
    // letters: seven in all. The position is then at the end, so reading an int throws and names
    // both values.
    buffer << 1u << "ab";
    EXPECT_EQ(hexOf(buffer), "00000001026162");
    try {
        buffer.next<int>();
        FAIL();
    } catch (const MException& error) {
        EXPECT_STREQ(error.what(), "Not enough bytes to be read from MBuffer! pos = 7, size = 7");
    }
    EXPECT_FALSE(buffer.seek(8));

    // The failed read and seek have moved nothing, so these values follow directly after "ab", as
    // the reads below show.
    buffer << -2 << MLogLevel::Fatal;
    EXPECT_EQ(buffer.capacity(), 16u);
    unsigned first = 0;
    std::string text;
    int negative = 0;
    MLogLevel level{};
    // Values carry no type marks and must be read in the order and types in which they were
    // written.
    buffer.seekBegin() >> first >> text >> negative >> level;
    EXPECT_EQ(std::tie(first, text, negative, level), std::tuple(1u, "ab"s, -2, MLogLevel::Fatal));
}

TEST(Buffer, VariableIntegersRoundTrip) {
    // Seven bits go into each byte, the highest group first, and the top bit tells that another
    // byte follows. 300 is 2 * 128 + 44, so it becomes 82 and 2c. The largest value needs five
    // bytes, with just four bits in the first.
    for (const auto& [value, hex] :
         {std::pair{0u, "00"}, {127u, "7f"}, {128u, "8100"}, {300u, "822c"}, {4294967295u, "8fffffff7f"}}) {
        MBuffer buffer;
        buffer.writeVariableInteger(value);
        EXPECT_EQ(hexOf(buffer), hex);
        // Starts at 1 so that reading back 0 proves that the value was written.
        unsigned back = 1;
        EXPECT_TRUE(buffer.seekBegin().readVariableInteger(back));
        EXPECT_EQ(back, value);
    }
}

TEST(Buffer, ShortAndNarrowReads) {
    // The upper half shows at the end that the failed read left the value alone and that the
    // two-byte read replaced only the lower half.
    unsigned value = 0xAABB0000;
    std::string text;
    // Six bytes are more than a 32-bit number can take, so the read is refused.
    EXPECT_FALSE(MBuffer("\x80\x80\x80\x80\x80\x01").seekBegin().readVariableInteger(value));
    const MBuffer cut("\x05xy");
    // The length byte promises 5 letters and only 2 follow. The read fails with the length byte
    // consumed, so the next one starts at "x".
    EXPECT_FALSE(cut.seekBegin().read(text));
    EXPECT_EQ(cut.position(), 1u);
    EXPECT_TRUE(cut.readInteger(value, 2));
    EXPECT_EQ(value, 0xAABB7879);

    MBuffer outer;
    MBuffer inner("old content");
    // The whole content is written although the position of cut is already at its end, and reading
    // it replaces what inner held.
    outer.write(cut);
    EXPECT_TRUE(outer.seekBegin().read(inner));
    EXPECT_EQ(hexOf(inner), "057879");
}

TEST(Logger, StampsTheLineAndDropsDebug) {
    const support::LogCapture log;
    engine::clock::setTimeZone("UTC0");
    // 9:30:05 after midnight in UTC. The 0.0421 seconds added next show as the milliseconds 042.
    engine::clock::freeze(9 * 3600 + 30 * 60 + 5);
    engine::clock::advance(0.0421);
    MLogger::SharedInstance()->log(MLogLevel::Debug, "hidden", "a.cpp", 1);
    // log() takes finished text, so "%s" stays as it is, and the path is cut to the file name. The
    // macro below does format its arguments.
    MLogger::SharedInstance()->log(MLogLevel::Info, "100%s", "some/folder/a.cpp", 120);
    logError("card %u of %s", 7, "Fox"s);
    engine::clock::unfreeze();
    // The pattern has to match from the first character, so a debug line in front would fail it.
    EXPECT_THAT(log.text(), testing::MatchesRegex(R"(093005\.042 \|     INFO:  \{8[0-9]+\}a\.cpp\[120\]: 100%s.)"
                                                  R"(.*ERROR: .*\}TextTest\.cpp\[[0-9]+\]: card 7 of Fox.)"));
}

TEST(Format, FollowsPrintfButNeverMisreadsAnArgument) {
    // 2.55f is stored slightly below 2.55 and therefore prints as 2.5.
    EXPECT_EQ(format_text("%02d:%-3u|%.1f%%|%5s|%x|%lld", 5, 7, 2.55f, "ab", 255, 1LL << 40),
              "05:7  |2.5%|   ab|ff|1099511627776");
    // The conversion decides how the bits are read: all ones are -1 as signed and 4294967295 as
    // unsigned.
    EXPECT_EQ(format_text("%d %u", 4294967295u, -1), "-1 4294967295");
    EXPECT_EQ(format_text("%2$s %1$d", 1, "x"), "x 1");
    // An argument of another type is printed by its own: the text under %d stays text, and 2.9 is
    // cut to 2. %n prints its argument like any other and writes to no address. A conversion
    // without an argument and a lone percent sign stay in the text.
    EXPECT_EQ(format_text("%s %d %d %n %s 5%", 3, "text", 2.9, 4), "3 text 2 4 %s 5%");
}

class Localization : public testing::Test {
protected:
    // The manager outlives the test, and entries left in it would change the results of the next
    // one.
    ~Localization() override { manager.clearDictionary(); }
    MLocalizationManager& manager = *MLocalizationManager::sharedInstance();
};

TEST_F(Localization, LaterFilesWinAndBadOnesChangeNothing) {
    const support::TemporaryFolder folder;
    // The second file replaces one word and leaves the other, because 3 is not a text. The last
    // two have no object to read, so nothing changes. A key without a translation is returned
    // itself.
    for (const char* content : {R"({"是": "Да", "否": "Нет"})", R"({"是": "Ага", "否": 3})", "[1]", "{broken"})
        manager.loadFile(folder.write("lang.json", content));
    manager.loadFile("/no/such/file");
    EXPECT_EQ(tr("是") + tr("否") + tr("好"), "АгаНет好");
}

TEST_F(Localization, PlaceholderKGetsArgumentK) {
    // The first argument looks like a placeholder on purpose: filled-in text must not be searched
    // again. A translation may leave out p1, but without a complete p2 it is dropped and the
    // source text is filled in instead. Conversions inside a translation are plain text.
    const std::pair<const char*, const char*> cases[] = {
        {"***p1*** берёт ***p2***%%", "***p2*** берёт 5%"},
        {"***p2*** для ***p1***", "5 для ***p2***"},
        {"только ***p2***", "только 5"},
        {"***p1*** %s %n 9% ***p2***", "***p2*** %s %n 9% 5"},
        {"только ***p1***", "***p2***得5%"},
        {"***p1*** ***p2", "***p2***得5%"},
    };
    for (const auto& [translation, expected] : cases) {
        manager.addTranslation("***p1***得***p2***%%", translation);
        EXPECT_EQ(trf("%s得%d%%", "***p2***", 5), expected);
    }
}

TEST_F(Localization, CountedWordsTakeTheRussianFormOfTheirNumber) {
    // Form 0 is for numbers that end in 1, form 1 for 2 to 4, form 2 for the rest, to which 11 to
    // 14 also belong whatever stands before them, as in 111. The sign is ignored.
    const std::pair<long long, int> forms[] = {{1, 0}, {21, 0}, {101, 0}, {2, 1},  {4, 1},   {23, 1},  {0, 2},
                                               {5, 2}, {11, 2}, {12, 2},  {14, 2}, {111, 2}, {112, 2}, {-1, 0}};
    for (const auto& [number, form] : forms) EXPECT_EQ(plural_form(number), form) << number;

    manager.addTranslation("得***p1***金币", "Получено ***p1*** {{алмаз|алмаза|алмазов}}");
    EXPECT_EQ(trf("得%d金币", 1), "Получено 1 алмаз");
    EXPECT_EQ(trf("得%d金币", 22), "Получено 22 алмаза");
    EXPECT_EQ(trf("得%d金币", 15), "Получено 15 алмазов");
    // Before any number the next one counts; a word of the arguments is never read as forms.
    manager.addTranslation("***p1***给***p2***", "{{Пришёл|Пришли|Пришли}} ***p2*** от ***p1***");
    EXPECT_EQ(trf("%s给%d", "{{a|b}}", 3), "Пришли 3 от {{a|b}}");
    // A fraction takes the second form, and a list too short gives its last.
    manager.addTranslation("***p1***米", "***p1*** {{метр|метра}}");
    EXPECT_EQ(trf("%.1f米", 1.5), "1.5 метра");
    EXPECT_EQ(trf("%.1f米", 5), "5.0 метра");
}

TEST_F(Localization, KeysOrderCodesAndLongConversions) {
    // An empty name gives the numbered placeholder, a given one is used as it is. Just two
    // characters of a conversion are replaced, so the d of %ld remains in the key.
    EXPECT_EQ(manager.ParamNameTransformString("%.1f%%, %ld, %s", "", "", "***who***"),
              "***p1***%%, ***p2***d, ***who***");
    manager.addTranslation("***p1***,***p2***d,***p3***", "***p3*** ***p1*** ***p2***d");
    // The digits are the places of the arguments, from 0, in the order of the translation: p3, p1,
    // p2 give 2, 0, 1. The calls below arrange the conversions and the arguments in that same
    // order.
    EXPECT_EQ(manager.SortParam("***p1***,***p2***d,***p3***"), 201u);
    EXPECT_EQ(manager.StringFormatParamName("%u,%ld,%s"), "%s %u %ld");
    EXPECT_EQ(manager.getLocalizedFormatStringP3(std::tuple(1u, -2L, "c"), "%u,%ld,%s"), "c 1 -2");
}

TEST(Utilities, Encodings) {
    EXPECT_EQ(urlencode("a Z-_.~!*()'я"), "a%20Z%2d%5f%2e~!*()'%d1%8f");
    EXPECT_EQ(md5_string("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5_string("abc", true).size(), 16u);
    // The s suffix keeps the zero bytes: "foo" and two of them are five bytes, hence the single
    // padding sign.
    for (const auto& [plain, coded] : {std::pair{""s, ""}, {"f"s, "Zg=="}, {"fo"s, "Zm8="}, {"foo\0\0"s, "Zm9vAAA="}}) {
        EXPECT_EQ(base64_encode(plain), coded);
        EXPECT_EQ(base64_decode(coded), plain);
    }
    // Decoding stops at the first foreign character, and "Zm" holds one full byte. In the next
    // line the single letter left over has six bits, too few for a byte.
    EXPECT_EQ(base64_decode("Zm 9v"), "f");
    EXPECT_EQ(base64_decode("Zm9vY"), "foo");
}

TEST(Utilities, Texts) {
    EXPECT_THAT(split_string(",a,,b,", ","), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(split_string("", ","), ElementsAre(""));
    EXPECT_EQ(trim(" \ta b\r\n"), "a b");
    EXPECT_EQ(trim("  ", " "), "  ");
    // Replaced text is not searched again; otherwise a replacement that contains the mark would
    // never come to an end.
    EXPECT_EQ(string_replace("a/b/", "/", "//"), "a//b//");
    EXPECT_EQ(get_utf8_length("лис"), 3u);
    EXPECT_EQ(sub_str_for_utf8("лис", 2) + sub_str_for_utf8("a", 5) + sub_str_for_utf8("b", 0), "лиa");
    // Digits are read up to the first other character, and a text without a number counts as 0, so
    // the sum is -12 + 0 + 0.
    EXPECT_EQ(value_from_string<int>(" -12px") + value_from_string<int>("px") + value_from_string<int>(""), -12);
    EXPECT_EQ(value_from_string<std::string>("  two words"), "two");
    for (const char* good : {"a_b.c@mail.ru", "x@site.com.br"}) EXPECT_TRUE(check_email(good)) << good;
    for (const char* bad : {"a-b@mail.ru", "a@mail.r", "a@my.mail.ru", "mail.ru"})
        EXPECT_FALSE(check_email(bad)) << bad;
}

TEST(Utilities, Numbers) {
    // A seed of 0 would give 0 for ever, so it yields 16807 * 16807 instead.
    EXPECT_EQ(rand_by_seed(0), 282475249u);
    // 127773 is the last seed whose product stays below the modulus, and 2147483646 is the largest
    // seed below it. The check multiplies in 64 bits, where the product cannot overflow.
    for (const unsigned seed : {1u, 127773u, 2147483646u}) EXPECT_EQ(rand_by_seed(seed), 16807ULL * seed % 2147483647);
    EXPECT_EQ(rand_in_range(9, 3), 9u);
    // Seed 1 gives 16807, the range has 10 numbers, and 10 + 16807 % 10 = 17. The full range below
    // has 2^32 numbers, which is 0 in 32 bits, so the random number is used undivided.
    EXPECT_EQ(rand_in_range(10, 19, 1), 17u);
    EXPECT_EQ(rand_in_range(0, 4294967295u, 1), 16807u);
    // Further digits are cut off, not rounded, which would give 66.68.
    EXPECT_DOUBLE_EQ(split_decimal(66.6789, 2), 66.67);
    // Fields compare as numbers, so 9 comes before 10, and a version that only lacks later fields
    // comes first. Checking both directions rules out that the two count as equal.
    for (const auto& [older, newer] :
         {std::pair{"1.9.0", "1.10.0"}, {"1.1.0", "1.10.0"}, {"1.2", "1.2.0"}, {"", "0"}}) {
        EXPECT_TRUE(MVersionNumber(older) < MVersionNumber(newer)) << older;
        EXPECT_FALSE(MVersionNumber(newer) < MVersionNumber(older)) << older;
    }
}

TEST(Languages, AreMatchedOrderedAndGivenFonts) {
    auto* manager = MLanguageManager::sharedManager();
    // Stops the test on failure, as the lines below dereference languages that only a successful
    // parse provides.
    ASSERT_EQ(manager->parse(engine::Plist::parse(R"(<plist><dict>
        <key>version</key><string>2.1</string><key>res_root_url</key><string>root/</string>
        <key>font_list</key><array>
          <dict><key>key</key><string>plain</string></dict><dict><key>key</key><string>bold</string></dict></array>
        <key>language_list</key><array>
          <dict><key>key</key><string>en-us</string><key>order</key><string>7</string>
            <key>res_root_url</key><string>en/</string></dict>
          <string>no language</string>
          <dict><key>key</key><string>ru-ru</string>
            <key>match</key><dict><key>strict</key><array><string>be_BY</string></array>
              <key>fuzzy</key><array><string>kk</string></array></dict>
            <key>font_list</key><dict><key>default</key><string>plain</string><key>custom</key><array>
              <dict><key>key</key><string>bold</string><key>types</key><array><string>title</string></array></dict>
            </array></dict></dict>
        </array></dict></plist>)")),
              0);
    auto* russian = manager->get_language("ru-ru");
    // A strict name must match in full and a fuzzy one as a beginning: "kk" fits "kk-KZ", but
    // "be_BY" does not fit "be_BY.x". "rus" is found through the language's own key.
    for (const char* device : {"be_BY", "kk-KZ", "rus"})
        EXPECT_EQ(manager->get_match_language(device), russian) << device;
    for (const char* device : {"be_BY.x", "", "de"}) EXPECT_EQ(manager->get_match_language(device), nullptr) << device;
    EXPECT_THAT(manager->version(), ElementsAre(2, 1, 0));
    EXPECT_EQ(manager->get_language("en-us")->order(), 7);
    // The entry states no order and gets 1.
    EXPECT_EQ(russian->order(), 1);
    // "title" is listed under the custom font, and any type not listed gets the default. In the
    // same way, a language without its own root address uses the general one.
    EXPECT_EQ(russian->get_language_font("title")->key() + russian->get_language_font("body")->key(), "boldplain");
    EXPECT_EQ(manager->get_res_root_url("en-us") + manager->get_res_root_url("ru-ru"), "en/root/");

    EXPECT_EQ(manager->parse({}), -1);
    EXPECT_EQ(manager->parse(engine::Plist::parse("<plist><array/></plist>")), -2);
    EXPECT_EQ(manager->parse(engine::Plist::parse("<plist><dict/></plist>")), -3);
    // A failed parse also leaves none of the languages read before.
    EXPECT_FALSE(manager->languages());
}

}  // namespace
