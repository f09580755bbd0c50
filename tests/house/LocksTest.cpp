// A screen that has a request lock it joins the table of endings: a journey whose line
// `endings VIEW ACTION at TARGET leave TARGET` plays the view through every way that the request can end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/house/Findings.h"
#include "tests/support/Folders.h"

namespace {

namespace fs = std::filesystem;

/// Where screens live; the request class itself is where the lock is made.
const char* const SCREEN_ROOMS[] = {"Classes/views", "Classes/utils"};

// Takes regular files at every depth whose extension, dot included, is in the set. A folder that
// does not exist gives an empty list, not an error, so the tests below write only the rooms they
// need.
std::vector<fs::path> filesUnder(const fs::path& folder, const std::set<std::string>& extensions) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && extensions.contains(entry.path().extension().string()))
            files.push_back(entry.path());
    // Directory iteration promises no order, and the tests compare the findings item by item.
    std::sort(files.begin(), files.end());
    return files;
}

/// The views of the table's rows.
std::set<std::string> tableRows(const fs::path& root) {
    // The white space after the name is part of the match, so a row counts only when something
    // follows its view: `endings LRollView spirit.roll ...` gives LRollView. A line that starts
    // with `#` gives nothing.
    static const std::regex row(R"(^\s*endings\s+(\w+)\s)");
    std::set<std::string> views;
    for (const fs::path& script : filesUnder(root / "tests/journeys", {".drive"})) {
        std::ifstream file(script);
        std::smatch match;
        for (std::string line; std::getline(file, line);)
            if (std::regex_search(line, match, row)) views.insert(match[1]);
    }
    return views;
}

/// Each source that locks a screen for a request and whose classes have no row, as "FILE:LINE: what".
std::vector<std::string> unlisted(const fs::path& root) {
    // Matches calls through a pointer, with or without template arguments: `->lock(`,
    // `->lockCover(` and `->lock<LRollView>(`. A call with a dot, such as `weak.lock()`, does not
    // count.
    static const std::regex lock(R"(->\s*lock(Cover)?\s*(<[^>]*>)?\s*\()");
    // Takes the name just before the function's own, on a line that starts at the margin: `void
    // LBuyView::onBuyTapped() {` gives LBuyView. A namespace counts like a class, so `void
    // lutils::claim(` gives lutils.
    static const std::regex method(R"(^\w[\w:<>,\s\*&]*?\b(\w+)::~?\w+\()");
    const std::set<std::string> rows = tableRows(root);
    std::vector<std::string> found;
    for (const char* room : SCREEN_ROOMS) {
        for (const fs::path& source : filesUnder(root / room, {".cpp", ".h"})) {
            std::ifstream file(source);
            std::set<std::string> classes;
            int firstLock = 0;
            int number = 0;
            std::smatch match;
            for (std::string line; std::getline(file, line);) {
                ++number;
                if (std::regex_search(line, match, method)) classes.insert(match[1]);
                // Zero means that no lock has been met, since line numbers start at 1. Later locks
                // leave the number alone, so a source yields at most one finding.
                if (!firstLock && std::regex_search(line, lock)) firstLock = number;
            }
            if (!firstLock) continue;
            // Judged once the whole source is read, so a class may be defined below the lock. One
            // class with a row clears the entire source; with no class found nothing can match,
            // and the finding says "its view" instead of names.
            const bool isListed = std::any_of(classes.begin(), classes.end(),
                                              [&](const std::string& name) { return rows.contains(name); });
            if (isListed) continue;
            std::string names;
            for (const std::string& name : classes) names += (names.empty() ? "" : ", ") + name;
            found.push_back(fs::relative(source, root).string() + ":" + std::to_string(firstLock) +
                            ": locks for a request, but no journey plays " + (names.empty() ? "its view" : names) +
                            " through its endings");
        }
    }
    return found;
}

/// Sources that disable a control or raise a busy flag themselves in a function that sends a request, and why.
const struct {
    // Must equal the path relative to the root that handMadeLocks builds, with forward slashes. A
    // match exempts the whole file, not a single function.
    const char* source;
    const char* reason;
} HAND_MADE[] = {
    {"Classes/utils/Purchases.cpp", "the flag stands while the player is asked, before any request"},
    {"Classes/views/arena/LArenaEntryView.cpp", "the cover stands while the peak arena's door opens"},
    {"Classes/views/dreamland/DreamlandFetch.cpp", "the client state's own flag, which other screens read"},
    {"Classes/views/dreamland/LDreamlandTeamView.cpp", "waits for the team it shows, and its way back stays open"},
};

/// Each place where a function that sends a request locks its screen by hand, outside its callbacks, as
/// "FILE:LINE: what".
std::vector<std::string> handMadeLocks(const fs::path& root) {
    // Covers disabling a control; raising a flag named like isBuying, or with "busy" in its name,
    // by assignment or std::exchange; passing true to a function so named, such as
    // `setBusy(true)`; and showing a cover, such as `btnDisableAll()->setVisible(true)`. A
    // comparison `isBuying == true` does not match, as the pattern takes a single `=`.
    static const std::regex hand(
        R"(->set(Touch)?Enabled\(false\)|\b(is\w*ing|\w*[Bb]usy\w*)\s*=\s*true|std::exchange\((is\w*ing|\w*[Bb]usy\w*),\s*true\)|\b(is\w*ing|\w*[Bb]usy\w*)\(true\))"
        R"(|(DisableAll|[Bb]locker|[Cc]over|[Bb]usy)\w*(\(\))?->setVisible\(true\))");
    static const std::regex sends(R"(->send(InBackground)?\(\))");
    std::set<std::string> known;
    for (const auto& [source, reason] : HAND_MADE) known.insert(source);
    std::vector<std::string> found;
    for (const char* room : SCREEN_ROOMS) {
        for (const fs::path& source : filesUnder(root / room, {".cpp"})) {
            const std::string name = fs::relative(source, root).string();
            if (known.contains(name)) continue;
            std::ifstream file(source);
            std::vector<std::string> lines;
            for (std::string line; std::getline(file, line);) lines.push_back(line);
            // A function runs from a line that opens it at the margin to the brace that closes it there.
            for (size_t start = 0; start < lines.size(); ++start) {
                // The parenthesis rules out openers such as `namespace {`. The cast matters
                // because std::isspace is undefined for negative values, which a byte of non-ASCII
                // text has where char is signed.
                const std::string& head = lines[start];
                if (head.empty() || std::isspace(static_cast<unsigned char>(head[0])) || !head.ends_with("{") ||
                    head.find('(') == head.npos)
                    continue;
                // Braces are not counted: an indented `}` belongs to the body, and the first one
                // at the margin ends it. Without one, the body runs to the end of the file.
                size_t end = start + 1;
                while (end < lines.size() && !lines[end].starts_with("}")) ++end;
                bool isSending = false;
                for (size_t i = start; i < end; ++i) isSending = isSending || std::regex_search(lines[i], sends);
                for (size_t i = start; isSending && i < end; ++i) {
                    // What a callback does once the reply is in is the screen's new state, not a lock.
                    if (lines[i].find("self->") != std::string::npos) continue;
                    if (std::regex_search(lines[i], hand))
                        found.push_back(name + ":" + std::to_string(i + 1) +
                                        ": locks by hand beside a request; let the request lock it");
                }
                // The loop's own increment then steps past the closing line, so the search goes on
                // after this function.
                start = end;
            }
        }
    }
    return found;
}

TEST(Locks, EveryScreenThatLocksIsPlayedThroughItsEndings) {
    const fs::path root = house::checkout();
    // Missing folders yield no findings, so with a wrong root the expectation below would pass
    // without having read a single source.
    ASSERT_TRUE(fs::exists(root / "Classes/network/LHttpRequest.h")) << root;
    const auto found = unlisted(root);
    EXPECT_TRUE(found.empty())
        << house::listed(found)
        << "Add a journey with `endings VIEW ACTION at TARGET leave TARGET`; see docs/requests.md.";
}

TEST(Locks, NoScreenLocksByHandForARequest) {
    const fs::path root = house::checkout();
    const auto found = handMadeLocks(root);
    EXPECT_TRUE(found.empty()) << house::listed(found) << "See docs/requests.md.";
    // An exemption must name a file that exists, so moving or deleting one of these sources means
    // updating HAND_MADE too.
    for (const auto& [source, reason] : HAND_MADE) EXPECT_TRUE(fs::exists(root / source)) << source;
}

TEST(Locks, NamesEachLockMadeByHandBesideARequest) {
    const support::TemporaryFolder folder;
    folder.write("Classes/views/shop/LBuyView.cpp",
                 "void LBuyView::onBuyTapped() {\n"
                 "    if (std::exchange(isBuying, true)) return;\n"
                 "    btnBuy->setEnabled(false);\n"
                 "    btnDisableAll()->setVisible(true);\n"
                 "    auto* request = center->buy(item);\n"
                 "    request->onSuccess([self = Ref(this)] { self->btnBuy->setEnabled(false); });\n"
                 "    request->onError([self = Ref(this)] { self->isBuying = false; });\n"
                 "    request->send();\n"
                 "}\n"
                 "\n"
                 "void LBuyView::reloadData() {\n"
                 "    btnBuy->setEnabled(false);\n"
                 "}\n");
    folder.write("Classes/utils/Waits.cpp",
                 "void wait(Request* request) {\n    isWaiting = true;\n"
                 "    request->sendInBackground();\n}\n");
    // Views come before utils because the rooms are searched in the order of SCREEN_ROOMS, and
    // files are sorted only within a room.
    EXPECT_EQ(handMadeLocks(folder.path()), (std::vector<std::string>{
                                                "Classes/views/shop/LBuyView.cpp:2: locks by hand beside a request; "
                                                "let the request lock it",
                                                "Classes/views/shop/LBuyView.cpp:3: locks by hand beside a request; "
                                                "let the request lock it",
                                                "Classes/views/shop/LBuyView.cpp:4: locks by hand beside a request; "
                                                "let the request lock it",
                                                "Classes/utils/Waits.cpp:2: locks by hand beside a request; let the "
                                                "request lock it",
                                            }));
}

TEST(Locks, NamesTheFileAndLineOfAScreenThatLocksWithoutARow) {
    const support::TemporaryFolder folder;
    folder.write("Classes/views/shop/LBuyView.cpp",
                 "void LBuyView::onBuyTapped() {\n    auto* request = center->buy(item);\n"
                 "    request->lock(btnBuy.get());\n    request->send();\n}\n");
    // Locks through the template form, but is absent from the expected findings because roll.drive
    // below has a row for LRollView.
    folder.write("Classes/views/spirits/LRollView.cpp",
                 "void LRollView::onRollTapped() {\n    request->lock<LRollView>(this, busy, idle);\n}\n");
    folder.write("Classes/utils/Claims.cpp",
                 "void lutils::claim(LHttpRequest* request) {\n"
                 "    request->lockCover(cover);\n}\n");
    // Has no lock, so it needs no row and must not be reported.
    folder.write("Classes/views/shop/LShopView.cpp", "void LShopView::reloadData() {\n    table->reload();\n}\n");
    folder.write("tests/journeys/spirits/roll.drive",
                 "account veteran\n"
                 "endings LRollView spirit.roll at btnRoll leave onCloseTapped\n");

    EXPECT_EQ(unlisted(folder.path()), (std::vector<std::string>{
                                           "Classes/views/shop/LBuyView.cpp:3: locks for a request, but no journey "
                                           "plays LBuyView through its endings",
                                           "Classes/utils/Claims.cpp:2: locks for a request, but no journey plays "
                                           "lutils through its endings",
                                       }));
}

}  // namespace
