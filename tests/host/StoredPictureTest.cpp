#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <tuple>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "host/Process.h"
#include "tests/support/Folders.h"

namespace {

namespace fs = std::filesystem;

/// A panel with a title and a picture, and a button; each case changes one thing of it.
std::string screen(const std::string& panelTop = "96", const std::string& panelColor = "#39465e",
                   const std::string& picture = R"(<Sprite image="icon_coin.png" pos="320,520" size="128"/>)") {
    return R"(<Layer size="100%,100%"><LayerColor color="#1b2230" size="100%,100%"/><LayerColor color=")" + panelColor +
           R"(" top=")" + panelTop +
           R"(" left="32" right="32" size=",320"><Label text="=Отряд" top="24"/></LayerColor>)" + picture +
           R"(<Button name="btnOk" pos="320,800" size="200,80" title="=Взять"/></Layer>)";
}

class StoredPictures : public testing::Test {
protected:
    /// Plays the script on the screen, and yields its exit status; its output goes to `report`.
    int play(const std::string& layout, bool accepts = false) {
        folder.write(journey + "/Screen.ccbi", layout);
        std::FILE* output = std::fopen((folder.path() / "output").c_str(), "w");
        host::CommandLine command{support::buildFolder() / "bin/drive", script, "--size", "640x960"};
        if (accepts) command.push_back("--accept");
        int status = 0;
        waitpid(host::startChild(command, fileno(output)), &status, 0);
        std::fclose(output);
        report = support::readFile(folder.path() / "output");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    ~StoredPictures() override { fs::remove_all(gallery); }

    /// Named after the test, since the tests run side by side and each journey has its folder in the gallery.
    static std::string journeyOfThisTest() {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        return "stored-" + name;
    }

    const support::TemporaryFolder folder;
    const std::string journey = journeyOfThisTest();
    const std::string script = folder.write(journey + "/screen.drive", "layout Screen\ncompare screen\n");
    const fs::path stored = folder.path() / journey / "screen-640x960.png";
    const fs::path gallery = support::buildFolder() / "gallery" / (journey + "-screen-640x960");
    std::string report;
};

TEST_F(StoredPictures, AreAcceptedOnceAndThenMatched) {
    ASSERT_EQ(play(screen()), 1) << report;
    EXPECT_THAT(report, testing::HasSubstr("there is no stored picture " + stored.string()));
    EXPECT_THAT(report, testing::HasSubstr("bin/drive --accept " + script));

    ASSERT_EQ(play(screen(), true), 0) << report;
    ASSERT_TRUE(fs::exists(stored));
    // A quarter of each side, and small enough to keep with the sources.
    EXPECT_LT(fs::file_size(stored), 20'000u);
    const engine::Ref<engine::Image> kept(engine::Image::decode(support::readFile(stored)));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->width(), 160);
    EXPECT_EQ(kept->height(), 240);

    EXPECT_EQ(play(screen()), 0) << report;
    // Colours that shift a little pass.
    EXPECT_EQ(play(screen("96", "#3c4961")), 0) << report;

    // Accepting a screen that still looks the same leaves the file as it was: not replaced (a new file would have
    // another inode), not written over (its time would move) and not changed, within one tick of the clock or not.
    const auto fileOf = [this] {
        struct stat status {};
        EXPECT_EQ(stat(stored.c_str(), &status), 0);
        return std::tuple(status.st_ino, fs::last_write_time(stored), support::readFile(stored));
    };
    const auto written = fileOf();
    EXPECT_EQ(play(screen("96", "#3c4961"), true), 0) << report;
    EXPECT_TRUE(fileOf() == written) << "the stored picture was written again";
}

struct Slip {
    const char* name;
    std::string layout;
};

class StoredPicturesSlip : public StoredPictures, public testing::WithParamInterface<Slip> {};

TEST_P(StoredPicturesSlip, FailsAndNamesTheCommandThatAccepts) {
    ASSERT_EQ(play(screen(), true), 0) << report;
    const std::string before = support::readFile(stored);

    ASSERT_EQ(play(GetParam().layout), 1) << report;
    EXPECT_THAT(report, testing::HasSubstr("FAILED " + script + ":2: compare screen\n  the screen differs from " +
                                           stored.string()));
    EXPECT_THAT(report, testing::HasSubstr("bin/drive --accept " + script));
    EXPECT_TRUE(fs::exists(gallery / "screen-640x960-difference.png"));
    EXPECT_EQ(support::readFile(stored), before);

    ASSERT_EQ(play(GetParam().layout, true), 0) << report;
    EXPECT_EQ(play(GetParam().layout), 0) << report;
}

INSTANTIATE_TEST_SUITE_P(Drive, StoredPicturesSlip,
                         testing::Values(Slip{"panelMovedDown", screen("112")},
                                         Slip{"otherColour", screen("96", "#6a3b3b")},
                                         Slip{"pictureMissing", screen("96", "#39465e", "")}),
                         [](auto& info) { return info.param.name; });

}  // namespace
