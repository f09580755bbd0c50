/*
 * Gathers what the host is told from outside: settings from the packaged list or the environment,
 * the folder for data, and a screen size given as text.
 */
#include "host/Configuration.h"

#include "engine/activity/Settings.h"
#include "engine/files/Plist.h"

#include <cstdio>
#include <cstdlib>

namespace host {
namespace {

// Only changes the case: "fontSize" becomes "CARDBATTLE_FONTSIZE", with no separator between the
// words.
std::string variableFor(const std::string& setting) {
    std::string variable = "CARDBATTLE_";
    for (const unsigned char letter : setting) {
        variable += static_cast<char>(std::toupper(letter));
    }
    return variable;
}

}  // namespace

void loadSettings() {
    const auto packaged = engine::Plist::load("Settings.plist");
    for (const auto& setting : packaged.items()) {
        const char* given = std::getenv(variableFor(setting.key()).c_str());
        // A variable that is set but empty still overrides the packaged value.
        engine::settings::set(setting.key(), given ? given : setting.asString());
    }
}

std::string defaultDataFolder() {
    // A relative or empty path is passed over in favour of the home folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return std::string(data) + "/cardbattle";
    }
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/cardbattle";
}

std::optional<engine::Size> parseSize(const std::string& text) {
    constexpr int SMALLEST_SIDE = 100;
    int width = 0;
    int height = 0;
    char extra = 0;
    // The last field catches trailing text: "640x1136" fills two fields, "640x1136p" three and is
    // refused. A side of five digits fails too.
    if (std::sscanf(text.c_str(), "%4dx%4d%c", &width, &height, &extra) != 2 || width < SMALLEST_SIDE ||
        height < SMALLEST_SIDE) {
        return std::nullopt;
    }
    return engine::Size{static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace host
