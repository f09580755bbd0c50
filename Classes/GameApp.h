#pragma once

#include <string>

#include "engine/activity/Application.h"

/// The application delegate. Nothing of the game starts before the phone has granted its permissions.
class GameApp : public engine::Application {
public:
    /// The user default that holds the app version under which the downloaded files were kept.
    static constexpr const char* KEY_LAST_VERSION = "_last_version";

    ~GameApp() override;

    static std::string get_remote_config_url();
    /// The version of the installed package.
    static std::string appVersion();
    /// Sets the language and the search paths, on which a downloaded file comes before the packaged one.
    static bool prepareResources(bool discardDownloads);

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    void initDataAndRes();

    bool hasStarted_ = false;
};
