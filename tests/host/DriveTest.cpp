/*
 * Runs the built bin/drive as a child process and judges it by its exit status and by what it
 * prints. The failing cases share one parameterised test: a short script is put beside a few small
 * layouts, and must end with status 1, a report that names the script's last line, and a picture
 * of the failure. The monkey tests have the same program write a script from a seed, and one of
 * them plays that script back.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "host/Process.h"
#include "tests/support/Folders.h"

namespace {

struct Case {
    const char* name;
    // Is put after "layout Playground" and an empty line, and must fail on its own last line, not
    // earlier.
    const char* script;
    const char* complaint;
};

class DriveFails : public testing::TestWithParam<Case> {};

TEST_P(DriveFails, AndSaysWhereAndWhy) {
    const support::TemporaryFolder folder;
    folder.write("failing/Playground.ccbi", support::readFile(support::fixture("journeys/driver/Playground.ccbi")));
    folder.write("failing/Broken.ccbi", "<Layer>\n<Sprite image=\"no_such_picture.png\"/></Layer>");
    folder.write("failing/Chinese.ccbi", "<Layer><Label text=\"=出售\"/></Layer>");
    // A full-screen button behind the tabs claims what the chosen tab lets through, as a screen's mask does.
    folder.write("failing/Tabs.ccbi",
                 "<Layer><Button name=\"btnMask\" size=\"100%,100%\"/>\n"
                 "<MTabButton name=\"btnChosen\" pos=\"120,80\" size=\"160,64\" "
                 "title=\"=Выбрана\" selected=\"true\"/></Layer>");
    const std::string name = GetParam().name;
    const std::string script =
        folder.write("failing/" + name + ".drive", "layout Playground\n\n" + std::string(GetParam().script));

    std::FILE* output = std::fopen((folder.path() / "output").c_str(), "w");
    int status = 0;
    // The report is read only after this wait, since the child may still be writing until it ends.
    waitpid(host::startChild({support::buildFolder() / "bin/drive", script}, fileno(output)), &status, 0);
    std::fclose(output);

    const std::string report = support::readFile(folder.path() / "output");
    // A child ended by a signal has no exit status, so a crash fails here and does not pass for a
    // script's failure.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << report;
    const std::string_view lines = GetParam().script;
    const auto lastLine = 3 + std::count(lines.begin(), lines.end(), '\n');
    EXPECT_THAT(report, testing::HasSubstr("FAILED " + script + ":" + std::to_string(lastLine) + ": "));
    EXPECT_THAT(report, testing::HasSubstr(GetParam().complaint));

    // This folder lies outside the temporary one, so the test removes it itself. Its name joins
    // the script's folder and name: failing/covered.drive gives failing-covered.
    const auto pictures = support::buildFolder() / "gallery" / ("failing-" + name);
    EXPECT_TRUE(std::filesystem::exists(pictures / "failure.png"));
    std::filesystem::remove_all(pictures);
}

// In "stuck" the tap has to restart the count of seconds. After it 40 + 21 = 61 passes the limit
// on the last line; without the restart, the second "wait 40" would reach 80 and fail a line too
// early.
const Case CASES[] = {
    {"covered", "tap btnCovered", "is taken by Button 'btnCover'"},
    {"coveredTitle", "tap \"Под\"", "is taken by Button 'btnCover'"},
    {"disabled", "tap btnDisabled", "it is disabled"},
    {"chosenTab", "layout Tabs\ntap \"Выбрана\"", "on Label does nothing: it is the tab already chosen"},
    {"hidden", "tap btnHidden", "is inside the hidden Layer 'drawer'"},
    {"scrolledAway", "tap tag=20", "scrolled out of sight"},
    {"partOfAText", "see \"Строка\"", "there is no \"Строка\""},
    {"wrongScope", "see form btnOk", "there is no btnOk in LayerColor 'form'"},
    {"stillThere", "gone list", "is still on the screen"},
    {"notInTheList", "scroll to \"Строка 25\"", "from end to end"},
    {"brokenLayout", "layout Broken", "no_such_picture.png"},
    {"untranslated", "layout Chinese", "Chinese text is on the screen"},
    {"stuck", "abuse\nwait 40\ntap btnCover\nwait 40\nwait 21", "has taken no touch for 60 seconds"},
    {"unknownVerb", "tapp btnOk", "there is no verb"},
    {"surplusWord", "wait 1 2", "did not expect \"2\""},
};

// GoogleTest wants these names unique and made of letters, digits and underscores. They also name
// the script and the picture folder.
INSTANTIATE_TEST_SUITE_P(Drive, DriveFails, testing::ValuesIn(CASES), [](auto& info) { return info.param.name; });

}  // namespace

namespace {

// A bad exit is recorded but does not stop the test, so the caller still gets whatever was
// printed.
std::string monkeyScript(const std::string& seed, const std::string& steps) {
    const support::TemporaryFolder folder;
    std::FILE* output = std::fopen((folder.path() / "script").c_str(), "w");
    int status = 0;
    waitpid(
        host::startChild({support::buildFolder() / "bin/drive", "--monkey", seed, "--steps", steps}, fileno(output)),
        &status, 0);
    std::fclose(output);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return support::readFile(folder.path() / "script");
}

// The home screen's buildings are asked after the main scene's own layer, which takes touches and claims none.
TEST(Monkey, ReachesWhatALayerHoldsAndLetsThrough) {
    EXPECT_THAT(monkeyScript("1", "12"), testing::HasSubstr("MainScene > LHomeStage > "));
}

// What it prints is a script, its remarks on the tabs reached too, and playing it passes again.
TEST(Monkey, PrintsAScriptThatPlaysAgain) {
    const std::string script = monkeyScript("3", "40");
    // The line breaks on both sides make this match a whole line, not a part of one.
    EXPECT_THAT(script, testing::HasSubstr("\n# on tab 0 for the first time\n"));
    const support::TemporaryFolder folder;
    const std::string file = folder.write("replay.drive", script);
    std::FILE* output = std::fopen((folder.path() / "output").c_str(), "w");
    int status = 0;
    waitpid(host::startChild({support::buildFolder() / "bin/drive", file}, fileno(output)), &status, 0);
    std::fclose(output);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << support::readFile(folder.path() / "output");
}

}  // namespace
