#pragma once

#include <json/value.h>

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace drive {

/// What a run is given, and what it hands to its next process when the game is restarted.
struct Plan {
    std::string file;     ///< For messages.
    std::string journey;  ///< Its folder in the gallery.
    std::string folder;   ///< Where the script lies.
    std::string script;
    std::string dataFolder;
    bool keepsData = false;
    engine::Size screen{640, 1136};

    size_t nextLine = 0;
    /// A Wednesday noon, so that no journey meets midnight or a weekend by chance.
    int64_t time = 1715774400;
    int serverProcess = 0;
    std::string serverAddress;
    unsigned requestsRead = 0;
    /// Patterns of error lines and Chinese texts that do not fail the journey.
    std::vector<std::string> allowed;

    Json::Value toJson() const;
    static Plan fromJson(const Json::Value& json);
};

}  // namespace drive
