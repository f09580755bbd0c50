// The arrows of docs/architecture.md, read from the includes of every source. The build fences the compiled files of
// engine, mlib/c++ and devserver by their include directories; this also holds headers that no room of their own
// compiles, mlib/ccext, includes that climb out of their folder, and the platform's headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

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
        }
    }
    return found;
}

std::string listed(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(Layering, TheCheckoutKeepsToTheArrows) {
    const fs::path root = fs::canonical(support::fixture("")).parent_path();
    ASSERT_TRUE(fs::exists(root / "engine/base/Prelude.h")) << root;
    const auto found = breaches(root);
    EXPECT_TRUE(found.empty()) << listed(found) << "See the arrows in docs/architecture.md.";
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

}  // namespace
