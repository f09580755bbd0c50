#pragma once

#include "Classes/views/shared/LScene.h"
#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"
#include "mlib/c++/Json.h"

namespace engine {
class Label;
class Plist;
class ProgressTimer;
class Scene;
class Sprite;
}  // namespace engine

namespace mlib {
class MEvent;
class MHttpRequest;
}  // namespace mlib

class LServerInfo;

/// The boot scene. It fetches the configuration, brings files and tables up to date and logs in, one step after the
/// other, then leaves for the game or for a new player's opening. The alert of any failure starts it all over.
class IntroScene : public FromLayout<IntroScene, "IntroScene.ccbi", LScene> {
public:
    static engine::Scene* scene();
    /// Merges the files of the client state's language into the dictionary.
    static bool loadLanguage();
    /// Loads every table and notes the files' signature; false at the first table that fails.
    static bool loadSpecs();

    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    /// A step's share of the overall bar, in percent.
    struct ProgressStage {
        unsigned begin = 0;
        unsigned end = 0;
    };
    /// What is reported when a step fails. Only the alert is required.
    struct Failure {
        const char* alert = nullptr;
        const char* errorEvent = nullptr;
        const char* retryEvent = nullptr;
        const char* logText = nullptr;
    };
    using Step = void (IntroScene::*)();

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    // What the player sees (IntroScene.cpp)
    void setProgress(ProgressStage stage) { stage_ = stage; }
    void beginDetail(const std::string& text);
    void refreshProg();
    void refreshDownLoadNum();
    void tipRefresh();
    void fail(const Failure& failure);
    void stopWithAlert(const std::string& text);
    void end();
    void endAsNewbie();
    void replaceGameBegin();

    // Configuration and files (IntroSceneUpdates.cpp)
    void start();
    mlib::MHttpRequest* fetch(const std::string& url, std::function<void(mlib::MHttpRequest*)> onFinished);
    void onConfigLoaded(mlib::MHttpRequest* request);
    bool mayPlay(const engine::Plist& config);
    void fetchServerConfig(LServerInfo* server);
    void onServerConfigLoaded(mlib::MHttpRequest* request, const std::string& serverUrl);
    void followUpdate(std::function<void(unsigned current, unsigned total)> onFile, Step next, const Failure& failure);
    void stopFollowingUpdate();
    void updateVerFiles();
    void onVerListLoaded(mlib::MHttpRequest* request);
    void onVerFilesUpdated();
    void onResourceFilesUpdated();
    void onSpecFilesUpdated();

    // Tables and login (IntroSceneLogin.cpp)
    void prepareLogin();
    void awaitPlatformLogin();
    void continueLogin();
    void logInAgainThroughPlatform();
    void sendLogin();
    void onLoggedIn(JsonView reply);
    bool moveToStrongestRole();
    void onLoginDone();

    Ref<engine::Sprite> spriteBG;
    Ref<engine::Label> lblProg;
    Ref<engine::ProgressTimer> prog;
    Ref<engine::Node> progressNode;
    Ref<engine::Label> lblTips;
    Ref<engine::ProgressTimer> progDetail;
    Ref<engine::Label> lblDetail;
    Ref<engine::Label> lblDetailNum;

    ProgressStage stage_;
    /// The plain download that drives the bars; null while the update service does.
    mlib::MHttpRequest* curRequest = nullptr;
    bool isNewbie = false;
    bool isFinished = false;
    /// The megabytes of a new version's files, and "current/total" of their download.
    int updateCapacity = 0;
    std::string fileCountText;
};
