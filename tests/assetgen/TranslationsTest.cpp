/*
 * Feeds small JSON dictionaries to mergeTranslations and checks either the merged texts or the
 * fault, which opens with file and line. Merged texts are compared after parsing, so layout and
 * key order do not matter.
 */
#include <gmock/gmock.h>
#include <json/json.h>

#include <sstream>

#include "tests/assetgen/Recipes.h"
#include "tools/assetgen/output/Translations.h"

namespace {

using assetgen::mergeTranslations;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

Json::Value parse(const std::string& text) {
    Json::Value value;
    std::istringstream(text) >> value;
    return value;
}

TEST(Translations, MergeIntoTheTwoDictionaries) {
    // A key may repeat, within a file or across files, as long as its translation is the same;
    // entries of world.db.json go to tableTexts instead of texts.
    const auto merged = mergeTranslations({{"a.json", R"({"好": "Да", "说\"\\": "Две\nстроки"})"},
                                           {"b.json", R"({"好": "Да", "不": "Нет", "不": "Нет"})"},
                                           {"world.db.json", R"({"狐": "Лис"})"}});
    EXPECT_EQ(parse(merged.texts), parse(R"({"好": "Да", "说\"\\": "Две\nстроки", "不": "Нет"})"));
    EXPECT_EQ(parse(merged.tableTexts), parse(R"({"狐": "Лис"})"));
}

TEST(Translations, AKeyWithTwoTranslationsNamesBothPlaces) {
    EXPECT_THAT(faultOf([] {
                    mergeTranslations({{"a.json", "{\n\"好\": \"Да\"}"}, {"b.json", R"({"好": "Ок"})"}});
                }),
                AllOf(StartsWith("b.json:1: "), HasSubstr("at a.json:2")));
    EXPECT_THAT(faultOf([] {
                    mergeTranslations({{"a.json", "{\"好\": \"Да\",\n\"好\": \"Ок\"}"}});
                }),
                AllOf(StartsWith("a.json:2: "), HasSubstr("at a.json:1")));
}

TEST(Translations, PlaceholdersMustMatchAndFilesBeFlat) {
    // Named placeholders may change their order, printf ones may not, since arguments are matched
    // by position; the percent sign in "10%" is no placeholder. The last two rows fail for a value
    // that is not a string and for broken JSON.
    const std::pair<const char*, bool> cases[] = {
        {R"({"***p1***打***name***": "***name*** бьёт ***p1***"})", true},
        {R"({"%u天%.1f%%": "%u дн. %.1f%%"})", true},
        {R"({"提升10%": "+10% силы"})", true},
        {R"({"***p1***天": "дней"})", false},
        {R"({"***p1***天": "***p2*** дней"})", false},
        {R"({"%s有%d": "%d у %s"})", false},
        {R"({"天": "%s дней"})", false},
        {R"({"天": 1})", false},
        {R"({"天": "день" "月": "месяц"})", false},
    };
    for (const auto& [json, isAccepted] : cases) {
        const std::string text = json;
        const std::string fault = faultOf([&] { mergeTranslations({{"a.json", text}}); });
        // Seven characters cover "a.json:"; an accepted text gives an empty fault, whose substr
        // from 0 is empty too.
        EXPECT_EQ(fault.substr(0, 7), isAccepted ? "" : "a.json:") << json;
    }
}

}  // namespace
