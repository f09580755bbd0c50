#pragma once

#include "engine/base/Property.h"

#include <string>

/// The settings that arrive from outside at start: the remote configuration and the chosen server's file.
class MAppManager {
public:
    static MAppManager* sharedManager();
    virtual ~MAppManager();

    engine::Property<std::string> remoteConfigURL;
    engine::Property<std::string> resBaseUrl;
    engine::Property<std::string> specBaseUrl;
    engine::Property<std::string> resFileList;
    engine::Property<std::string> verFileList;
    /// The version that the listed hot-fix packages bring the app to.
    engine::Property<std::string> version;
    engine::Property<std::string> specFileList;
    /// Also the folder of the table files.
    engine::Property<std::string> specVersion;
    engine::Property<std::string> fbIcon;
    engine::Property<std::string> fbLink;
    engine::Property<std::string> appStoreUrl;
    /// An update has brought a new native library.
    engine::Property<bool> isNeedRestart{false};

private:
    MAppManager();
};
