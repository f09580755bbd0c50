// The README walks two players through the game in the game's own words, quoted «so», and a journey plays that walk.
// Each quoted word must be one that the journey finds on a screen: in a line that taps or looks for that very text,
// or drawn on a picture that it taps. So the README cannot name a button that the screens do not show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/house/Findings.h"
#include "tests/support/Folders.h"

namespace {

namespace fs = std::filesystem;

const std::string SECTION = "Two players on one local server";
const char* const JOURNEY = "tests/journeys/together/meet.drive";

/// The verbs of a journey that find a text on the screen.
const std::set<std::string> LOOKING = {"tap", "see", "selected", "enabled", "disabled", "near", "count", "scroll"};

/// The lines of the README from the section's heading up to the next heading.
std::string sectionOf(const std::string& readme, const std::string& title) {
    const std::string heading = "## " + title + "\n";
    const auto start = readme.find(heading);
    if (start == std::string::npos) return {};
    const auto end = readme.find("\n## ", start + heading.size());
    return readme.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

/// The words quoted «so»; an ellipsis at the end stands for the rest of a longer text.
std::vector<std::string> quotedWords(const std::string& text) {
    // Searched for byte by byte, since a regular expression's class would take the quote marks' bytes apart.
    const std::string open = "«", close = "»";
    std::vector<std::string> words;
    for (auto at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
        const auto end = text.find(close, at + open.size());
        if (end == std::string::npos) break;
        words.push_back(text.substr(at + open.size(), end - at - open.size()));
        at = end + close.size();
    }
    return words;
}

/// A text as the journey writes it: "…" and " *" both become "*".
std::string normalised(std::string text) {
    for (auto at = text.find("…"); at != std::string::npos; at = text.find("…")) text.replace(at, 3, "*");
    for (auto at = text.find(" *"); at != std::string::npos; at = text.find(" *")) text.erase(at, 1);
    return text;
}

struct Journey {
    std::string firstComment;
    std::set<std::string> texts;   ///< the quoted texts of the lines that look at the screen
    std::set<std::string> images;  ///< the pictures that those lines name
};

Journey journeyFrom(const std::string& script) {
    static const std::regex quoted("\"([^\"]*)\"");
    static const std::regex image("image=([^ ]+)");
    Journey journey;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("#")) {
            if (journey.firstComment.empty()) journey.firstComment = line;
            continue;
        }
        if (!LOOKING.contains(line.substr(0, line.find(' ')))) continue;
        for (std::sregex_iterator it(line.begin(), line.end(), quoted), end; it != end; ++it)
            journey.texts.insert(normalised((*it)[1]));
        for (std::sregex_iterator it(line.begin(), line.end(), image), end; it != end; ++it)
            journey.images.insert((*it)[1]);
    }
    return journey;
}

/// The items of the first {a,b,"c d"} list in a text, and where it stands.
std::vector<std::string> firstList(const std::string& text, size_t& at, size_t& length) {
    at = text.find('{');
    const auto close = text.find('}', at);
    if (at == std::string::npos || close == std::string::npos) return {};
    length = close - at + 1;
    std::vector<std::string> items;
    std::string item;
    bool inQuotes = false;
    for (char c : text.substr(at + 1, close - at - 1)) {
        if (c == '"') inQuotes = !inQuotes;
        if (c == ',' && !inQuotes) {
            items.push_back(item);
            item.clear();
        } else {
            item += c;
        }
    }
    items.push_back(item);
    return items;
}

/// The words that the art recipes write on a picture: a recipe "btn_{a,b}.png ... | text {A,B}" writes A on btn_a.png.
std::vector<std::string> wordsDrawnOn(const std::string& image, const std::string& recipes) {
    static const std::regex text(R"(\| text (\"[^\"]*\"|\S+))");
    std::vector<std::string> words;
    std::istringstream lines(recipes);
    std::string recipe;
    auto look = [&] {
        const std::string name = recipe.substr(0, recipe.find(' '));
        std::string body = recipe.substr(name.size());
        size_t at = 0, length = 0;
        const std::vector<std::string> names = firstList(name, at, length);
        if (names.empty()) {
            if (name != image) return;
        } else {
            size_t index = 0;
            while (index < names.size() && name.substr(0, at) + names[index] + name.substr(at + length) != image)
                ++index;
            if (index == names.size()) return;
            // Each list of the recipe takes the item of the same place.
            for (size_t list = body.find('{'); list != std::string::npos; list = body.find('{')) {
                size_t from = 0, size = 0;
                const std::vector<std::string> items = firstList(body, from, size);
                body.replace(from, size, index < items.size() ? items[index] : std::string{});
            }
        }
        for (std::sregex_iterator it(body.begin(), body.end(), text), end; it != end; ++it) {
            std::string word = (*it)[1];
            if (word.starts_with('"')) word = word.substr(1, word.size() - 2);
            words.push_back(word);
        }
    };
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
            recipe += " " + line;
            continue;
        }
        if (!recipe.empty()) look();
        recipe = line;
    }
    if (!recipe.empty()) look();
    return words;
}

std::string allRecipes(const fs::path& checkout) {
    std::string recipes;
    for (const auto& entry : fs::directory_iterator(checkout / "assets/art"))
        if (entry.path().extension() == ".art") recipes += support::readFile(entry.path()) + "\n";
    return recipes;
}

/// The README's quoted words that the journey does not find on a screen.
std::vector<std::string> unseenWords(const std::string& section, const Journey& journey, const std::string& recipes) {
    std::set<std::string> drawn;
    for (const std::string& image : journey.images)
        for (const std::string& word : wordsDrawnOn(image, recipes)) drawn.insert(word);
    std::vector<std::string> unseen;
    for (const std::string& word : quotedWords(section))
        if (!journey.texts.contains(normalised(word)) && !drawn.contains(word)) unseen.push_back("«" + word + "»");
    return unseen;
}

TEST(Walk, everyQuotedWordOfTheReadmesWalkIsOneThatItsJourneyFindsOnAScreen) {
    const fs::path checkout = house::checkout();
    const std::string section = sectionOf(support::readFile(checkout / "README.md"), SECTION);
    ASSERT_FALSE(section.empty()) << "the README has no section \"" << SECTION << "\"";
    EXPECT_GT(quotedWords(section).size(), 20u) << "the walk quotes the game's words «so»";

    const Journey journey = journeyFrom(support::readFile(checkout / JOURNEY));
    EXPECT_NE(journey.firstComment.find("\"" + SECTION + "\""), std::string::npos)
        << JOURNEY << " names the section that it plays on its first line";
    const std::vector<std::string> unseen = unseenWords(section, journey, allRecipes(checkout));
    EXPECT_TRUE(unseen.empty()) << "the README quotes what " << JOURNEY << " never taps or sees:\n"
                                << house::listed(unseen);
}

TEST(Walk, aWordThatTheJourneyDoesNotFindOrThatThePictureDoesNotCarryIsCaught) {
    const std::string recipes =
        "btn_{play,set_out}.png 380x104 +p : button amber gold 30 | text {ИГРАТЬ,\"В ПУТЬ!\"} cream\n"
        "btn_ok.png 100x60 : button green gold 30\n"
        "    | text \"ГОТОВО\" cream\n";
    const Journey journey = journeyFrom(
        "# Plays \"Two players on one local server\".\n"
        "tap image=btn_set_out.png\n"
        "tap image=btn_ok.png\n"
        "tap \"Найти\"\n"
        "see LGuildCellView \"Вступить\"\n"
        "see \"Призвать духа*\"\n"
        "type txtName \"Мирослав26\"\n"
        "as boris guild.apply has \"Лисья нора\"\n");
    struct Case {
        std::string section;
        std::vector<std::string> unseen;
    };
    const Case cases[] = {
        {"«Найти», «Вступить», «В ПУТЬ!», «ГОТОВО» and «Призвать духа…»", {}},
        {"«Найди»", {"«Найди»"}},                  // a word changed in the README
        {"«ИГРАТЬ»", {"«ИГРАТЬ»"}},                // drawn on another picture of the same recipe
        {"«Мирослав26»", {"«Мирослав26»"}},        // only typed, never seen
        {"«Лисья нора»", {"«Лисья нора»"}},        // only in another player's reply
        {"«Призвать духа»", {"«Призвать духа»"}},  // a longer text without its ellipsis
    };
    for (const Case& each : cases) EXPECT_EQ(unseenWords(each.section, journey, recipes), each.unseen) << each.section;
    EXPECT_EQ(sectionOf("## A\n«x»\n## Two players on one local server\n«y»\n## B\n«z»\n", SECTION),
              "## Two players on one local server\n«y»");
}

}  // namespace
