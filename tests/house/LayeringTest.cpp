// The arrows of docs/architecture.md, read from the includes of every source. The build fences the compiled files of
// engine, mlib/c++ and devserver by their include directories; this also holds headers that no room of their own
// compiles, mlib/ccext, includes that climb out of their folder, the platform's headers, and the floors of the views.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/house/Findings.h"
#include "tests/support/Folders.h"

namespace {

namespace fs = std::filesystem;

/// The top folders of the checkout that hold sources.
const char* const ROOMS[] = {"Classes", "devserver", "engine", "host", "mlib", "tests", "tools"};

struct Fence {
    std::string room;
    std::set<std::string> sees;
};

/// What a room may include of the checkout, where the arrows say.
const Fence FENCES[] = {
    {"engine", {"engine"}},
    {"mlib", {"engine", "mlib"}},
    {"devserver", {"devserver"}},
};

/// Where SDL, GL and EGL may be named besides engine and host.
const char* const PLATFORM_SEEN_IN[] = {
    "engine/",
    "host/",
    "tests/engine/",
    "tests/host/",
    "tools/bench/",                  // measures the engine against bare GL and against SDL's own renderer
    "tests/assetgen/SoundTest.cpp",  // decodes the made sounds with the mixer that the engine plays them with
};

std::string roomOf(const std::string& path) {
    return path.substr(0, path.find('/'));
}

/// The views' floors, from the ground up, and the folders of the views that each may include. Every other folder of the
/// views is a feature's: it stands on the floors and on other features. The wiring room stands on top, where the tab
/// table and the hooks' bodies put the game together; no other folder of the views includes it.
struct Floor {
    std::string folder;
    std::set<std::string> sees;
};
const Floor VIEW_FLOORS[] = {
    {"common", {"common"}},
    {"shared", {"common", "shared"}},
    {"home", {"common", "shared", "home"}},
};
const std::string VIEWS = "Classes/views/";
const std::string WIRING = "wiring";

/// The folder of the views that holds the path, or nothing outside the views.
std::string viewFolderOf(const std::string& path) {
    if (!path.starts_with(VIEWS)) return {};
    const std::string rest = path.substr(VIEWS.size());
    const auto slash = rest.find('/');
    return slash == std::string::npos ? std::string{} : rest.substr(0, slash);
}

const Floor* floorNamed(const std::string& folder) {
    for (const Floor& floor : VIEW_FLOORS)
        if (floor.folder == folder) return &floor;
    return nullptr;
}

bool isFeature(const std::string& folder) {
    return !folder.empty() && folder != WIRING && !floorNamed(folder);
}

bool isPlatformHeader(const std::string& name) {
    static const std::regex platform("(SDL2?/|SDL[_.]|GL/|GLES[0-9]*/|EGL/|KHR/).*");
    return std::regex_match(name, platform);
}

bool mayUsePlatform(const std::string& path) {
    for (const std::string place : PLATFORM_SEEN_IN)
        if (path.starts_with(place)) return true;
    return false;
}

/// The file that a quoted include means, relative to the root: beside the includer first, as the compiler looks.
std::string resolved(const fs::path& root, const std::string& includer, const std::string& name) {
    const fs::path beside = fs::path(includer).parent_path() / name;
    if (fs::exists(root / beside)) return beside.lexically_normal().string();
    return fs::path(name).lexically_normal().string();
}

/// Every include against the arrows under the root, as "FILE:LINE: what".
std::vector<std::string> breaches(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"].*)");
    std::vector<std::string> found;
    std::vector<std::string> sources;
    for (const std::string room : ROOMS) {
        if (!fs::is_directory(root / room)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / room)) {
            const auto extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h"))
                sources.push_back(fs::relative(entry.path(), root).string());
        }
    }
    std::sort(sources.begin(), sources.end());

    std::set<std::string> features;
    if (fs::is_directory(root / VIEWS))
        for (const auto& entry : fs::directory_iterator(root / VIEWS))
            if (entry.is_directory() && isFeature(entry.path().filename().string()))
                features.insert(entry.path().filename().string());
    // The features that each folder of the views includes besides itself.
    std::map<std::string, std::set<std::string>> featuresSeen;

    for (const std::string& source : sources) {
        std::ifstream file(root / source);
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            std::smatch match;
            if (!std::regex_match(line, match, include)) continue;
            const std::string name = match[2];
            const std::string place = source + ":" + std::to_string(number) + ": ";
            if (isPlatformHeader(name)) {
                if (!mayUsePlatform(source)) found.push_back(place + "<" + name + "> is seen only by engine and host");
                continue;
            }
            if (match[1] != "\"") continue;
            const std::string target = resolved(root, source, name);
            for (const Fence& fence : FENCES) {
                const std::string room = roomOf(target);
                if (roomOf(source) == fence.room && std::count(std::begin(ROOMS), std::end(ROOMS), room) &&
                    !fence.sees.contains(room))
                    found.push_back(place + fence.room + " includes " + target + ", against the arrows");
            }
            const std::string from = viewFolderOf(source);
            const std::string to = viewFolderOf(target);
            if (from.empty() || to.empty() || from == to) continue;
            if (to == WIRING) {
                found.push_back(place + "only the wiring room sees " + target);
            } else if (const Floor* floor = floorNamed(from); floor && !floor->sees.contains(to)) {
                found.push_back(place + "the floor " + from + " includes " + target + ", which stands above it");
            } else if (isFeature(to)) {
                featuresSeen[from].insert(to);
            }
        }
    }
    // A feature may stand on a few others; the one place that includes many of them is the wiring room.
    for (const auto& [folder, seen] : featuresSeen)
        if (folder != WIRING && 2 * seen.size() > features.size())
            found.push_back(VIEWS + folder + ": includes " + std::to_string(seen.size()) + " of the " +
                            std::to_string(features.size()) + " feature folders; only the wiring room includes many");
    std::sort(found.begin(), found.end());
    return found;
}

TEST(Layering, TheCheckoutKeepsToTheArrows) {
    const fs::path root = house::checkout();
    ASSERT_TRUE(fs::exists(root / "engine/base/Prelude.h")) << root;
    const auto found = breaches(root);
    EXPECT_TRUE(found.empty()) << house::listed(found) << "See the arrows in docs/architecture.md.";
}

TEST(Layering, NamesTheFileAndLineOfEachIncludeAgainstTheArrows) {
    const support::TemporaryFolder folder;
    folder.write("engine/base/Prelude.h", "#pragma once\n");
    folder.write("mlib/c++/Json.h", "#pragma once\n#include \"engine/base/Prelude.h\"\n");
    folder.write("Classes/views/LHomeView.h", "#pragma once\n#include \"mlib/c++/Json.h\"\n#include <SDL2/SDL.h>\n");
    folder.write("host/Window.h",
                 "#include <SDL2/SDL.h>\n#include <GLES2/gl2.h>\n#include \"Classes/views/LHomeView.h\"\n");
    folder.write("engine/render/Renderer.cpp", "#include <EGL/egl.h>\n\n  #  include \"host/Window.h\"\n");
    folder.write("engine/render/Texture.cpp", "#include \"../../mlib/c++/Json.h\"\n");
    folder.write("mlib/ccext/MNode.cpp", "#include \"mlib/c++/Json.h\"\n#include \"Classes/views/LHomeView.h\"\n");
    folder.write("devserver/Shop.cpp", "#include <json/json.h>\n#include \"engine/base/Prelude.h\"\n");
    folder.write("tools/drive/Shot.cpp", "#include <GL/gl.h>\n#include \"devserver/Shop.h\"\n");
    folder.write("tests/engine/RenderTest.cpp", "#include <GL/gl.h>\n");

    EXPECT_EQ(breaches(folder.path()),
              (std::vector<std::string>{
                  "Classes/views/LHomeView.h:3: <SDL2/SDL.h> is seen only by engine and host",
                  "devserver/Shop.cpp:2: devserver includes engine/base/Prelude.h, against the arrows",
                  "engine/render/Renderer.cpp:3: engine includes host/Window.h, against the arrows",
                  "engine/render/Texture.cpp:1: engine includes mlib/c++/Json.h, against the arrows",
                  "mlib/ccext/MNode.cpp:2: mlib includes Classes/views/LHomeView.h, against the arrows",
                  "tools/drive/Shot.cpp:1: <GL/gl.h> is seen only by engine and host",
              }));
}

TEST(Layering, KeepsTheFloorsOfTheViewsBelowTheFeaturesAndTheWiringOnTop) {
    const support::TemporaryFolder folder;
    for (const std::string feature : {"arena", "cards", "peak", "shop", "team"})
        folder.write("Classes/views/" + feature + "/View.h", "#pragma once\n");
    folder.write("Classes/views/common/LAlertView.h", "#pragma once\n#include \"Classes/views/shared/LScene.h\"\n");
    folder.write("Classes/views/shared/LScene.h", "#pragma once\n#include \"Classes/views/common/LAlertView.h\"\n");
    folder.write("Classes/views/shared/Cells.cpp",
                 "#include \"Classes/views/home/MainScene.h\"\n#include \"Classes/views/peak/View.h\"\n");
    folder.write("Classes/views/home/MainScene.h",
                 "#pragma once\n#include \"Classes/views/shared/LScene.h\"\n#include \"Classes/views/team/View.h\"\n");
    folder.write("Classes/views/cards/Detail.cpp",
                 "#include \"Classes/views/home/MainScene.h\"\n#include \"Classes/views/team/View.h\"\n"
                 "#include \"Classes/views/wiring/Tabs.h\"\n");
    folder.write("Classes/views/team/Band.cpp",
                 "#include \"Classes/views/arena/View.h\"\n#include \"Classes/views/cards/View.h\"\n"
                 "#include \"Classes/views/peak/View.h\"\n");
    folder.write("Classes/views/wiring/Tabs.h", "#pragma once\n");
    folder.write("Classes/views/wiring/Tabs.cpp",
                 "#include \"Classes/views/wiring/Tabs.h\"\n#include \"Classes/views/arena/View.h\"\n"
                 "#include \"Classes/views/cards/View.h\"\n#include \"Classes/views/peak/View.h\"\n"
                 "#include \"Classes/views/shop/View.h\"\n#include \"Classes/views/team/View.h\"\n");
    folder.write("Classes/utils/ScreenHooks.h", "#pragma once\n");

    EXPECT_EQ(breaches(folder.path()),
              (std::vector<std::string>{
                  "Classes/views/cards/Detail.cpp:3: only the wiring room sees Classes/views/wiring/Tabs.h",
                  "Classes/views/common/LAlertView.h:2: the floor common includes Classes/views/shared/LScene.h, "
                  "which stands above it",
                  "Classes/views/home/MainScene.h:3: the floor home includes Classes/views/team/View.h, which stands "
                  "above it",
                  "Classes/views/shared/Cells.cpp:1: the floor shared includes Classes/views/home/MainScene.h, which "
                  "stands above it",
                  "Classes/views/shared/Cells.cpp:2: the floor shared includes Classes/views/peak/View.h, which "
                  "stands above it",
                  "Classes/views/team: includes 3 of the 5 feature folders; only the wiring room includes many",
              }));
}

}  // namespace
