/*
 * Carries the game from its first surface to its first scene, then into the background and back.
 * The native init event creates the delegate and runs it; launching only asks for permissions, and
 * the event that grants them leads to initDataAndRes. That prepares the tracker, resolution,
 * resources and search paths before it shows a scene. Going to the background pauses frames and
 * sound and schedules reminders; the return to the foreground reverses this, and an ordinary
 * launch passes through that same step.
 */
#include "Classes/GameApp.h"

#include "Classes/android/JavaBridge.h"
#include "Classes/android/LLocalNotificationsScheduler.h"
#include "Classes/android/ReyunTracker.h"
#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Session.h"
#include "Classes/views/boot/DevScene.h"
#include "Classes/views/boot/IntroScene.h"
#include "Classes/views/boot/LLoadingScene.h"
#include "Classes/views/shared/CardShine.h"
#include "engine/activity/Activity.h"
#include "engine/activity/Settings.h"
#include "engine/controls/TableView.h"
#include "engine/files/Files.h"
#include "engine/files/Plist.h"
#include "engine/files/UserDefaults.h"
#include "engine/scene/Director.h"
#include "mlib/c++/MLogger.h"
#include "mlib/c++/android/mlib_thread.h"
#include "mlib/ccext/MAnalysisManager.h"
#include "mlib/ccext/MAppManager.h"
#include "mlib/ccext/MFileUtils.h"
#include "mlib/ccext/MMediaPlayer.h"
#include "mlib/ccext/MUtils.h"

namespace {

using engine::director;
namespace activity = engine::activity;
namespace settings = engine::settings;
namespace userDefaults = engine::userDefaults;

constexpr const char* LANGUAGE = "ru-ru";
constexpr const char* REMOTE_CONFIG_PATH = "/ru-ru/1.0/server.xml?m=1337&nl=22";
constexpr float FRAME_INTERVAL = 1.f / 30;

/// In search order. A new app version discards their downloaded copies.
constexpr const char* RESOURCE_FOLDERS[] = {
    "ccbi",  "ui",    "other",   "fonts", "lang",       "effect", "music", "sound",  "2bg",      "2button",
    "2icon", "2misc", "2textbg", "2card", "first_card", "loc",    "vedio", "battle", "spine_ui",
};
/// The card pictures are searched last, and outlive app updates.
constexpr const char* IMAGES_FOLDER = "images";

/// A surface that is created again finds the game running already.
const activity::Native nativeInit(activity::NATIVE_INIT, [](const activity::Arguments& in) {
    // Runs ahead of the early return, so a surface that is created again also registers its
    // calling thread as the main one.
    mlib::setMainThread();
    if (engine::Application::current()) return;
    director().setFrameSize({in[0].asInt(), in[1].asInt()});
    (new GameApp)->run();
});

/// The version is noted only once the old downloads are gone, so that an interrupted start discards them again.
bool prepareResourcesFor(const std::string& version) {
    // Any difference counts, a step back too: with "1.3" noted and "1.2" installed this is true,
    // and the downloads are discarded.
    const bool hasChanged = version != userDefaults::getString(GameApp::KEY_LAST_VERSION);
    if (!GameApp::prepareResources(hasChanged)) return false;
    if (hasChanged) {
        userDefaults::setString(GameApp::KEY_LAST_VERSION, version);
        userDefaults::flush();
    }
    return true;
}

void reportReturn(const LUser& player) {
    const unsigned serverId = LMemory::SharedInstance()->lastServerId();
    ReyunTracker::sharedInstance()->setLogin(static_cast<int>(player.level()), std::to_string(serverId));
    lutils::track_level_for_adjust(player.level());
    LMessageCenter::SharedInstance()->refreshAttackRecord()->sendInBackground();
}

}  // namespace

GameApp::~GameApp() {
    LAudio::end();
}

std::string GameApp::get_remote_config_url() {
    // The path brings its own leading slash, so the setting has to end without one.
    return settings::get(settings::REMOTE_CONFIG_SERVER) + REMOTE_CONFIG_PATH;
}

std::string GameApp::appVersion() {
    return engine::Plist::load("Info.plist")["CFBundleVersion"].asString();
}

bool GameApp::prepareResources(bool discardDownloads) {
    // The language stays set even when the sync below fails and the search paths are left alone.
    LMemory::SharedInstance()->language(LANGUAGE);

    auto* store = mlib::MFileUtils::sharedFileUtils();
    mlib::MFileUtils::Folders folders;
    for (const char* folder : RESOURCE_FOLDERS) folders.emplace_back(folder, folder);
    if (!store->setPathAndSyncFiles(folders, discardDownloads)) return false;

    // Read after the sync and extended at the end, so that the paths in place by then are searched
    // ahead of the pictures.
    auto paths = engine::files::searchPaths();
    paths.insert(paths.end(), {store->getFullPath(IMAGES_FOLDER, mlib::MFileTypeResources), IMAGES_FOLDER});
    engine::files::setSearchPaths(paths);
    return true;
}

bool GameApp::applicationDidFinishLaunching() {
    const auto onGranted = [this] {
        mlib::logInfo("permissions: event check permissions result");
        initDataAndRes();
    };
    // Listens before asking, since an answer that came at once would otherwise be missed.
    LMemory::SharedInstance()->addEventListener(LMemory::EVENT_CHECK_PERMISSIONS_RESULT, onGranted, this);
    lutils::checkPermissions();
    return true;
}

void GameApp::initDataAndRes() {
    // The permission event may come again. The exchange hands back the old value: false the first
    // time, so the setup goes on, and true afterwards, which returns here. The flag stays set
    // after a failed setup too.
    if (std::exchange(hasStarted_, true)) return;
    // A save or a download that the system cut short leaves its draft; nothing writes yet.
    engine::files::removeDrafts(engine::files::writablePath());
    ReyunTracker::sharedInstance()->init(settings::get(settings::TRACKER_KEY));
    mlib::initialize_resolution();
    const std::string version = appVersion();
    // An empty version is turned down before the comparison, so a version that cannot be read does
    // not cost the player the downloads.
    if (version.empty() || !prepareResourcesFor(version)) {
        mlib::logFatal("the package's resources cannot be set up");
        director().end();
        return;
    }
    director().setFrameInterval(FRAME_INTERVAL);
    CardShine::registerShader();
    MAppManager::sharedManager()->remoteConfigURL(get_remote_config_url());
    IntroScene::loadLanguage();
    engine::TableView::setTapSound([] { LAudio::playEffect(AudioEffect_t::ButtonDown); });

    // A developer's build sets either of these to start at the developer scene.
    auto* memory = LMemory::SharedInstance();
    memory->isSandbox(false);
    memory->shouldSkipNewbie(false);
    if (memory->shouldSkipNewbie()) {
        director().replaceScene(DevScene::scene());
    } else {
        director().replaceScene(memory->isSandbox() ? DevScene::scene() : firstBootScene());
        // Launching counts as coming back: old reminders are cancelled, the opening is logged and
        // the director resumes.
        applicationWillEnterForeground();
    }
    LLocalNotificationsScheduler::sharedInstance()->registerNotification();
}

void GameApp::applicationDidEnterBackground() {
    director().pause();
    lutils::scheduleNotifications();
    LAudio::pauseAll();
}

void GameApp::applicationWillEnterForeground() {
    LLocalNotificationsScheduler::sharedInstance()->cancelAllNotifications();
    MAnalysisManager::sharedInstance()->logEvent("openApp");
    director().resume();

    auto* memory = LMemory::SharedInstance();
    // pauseAll paused both kinds whatever the settings, so only what is switched on resumes. With
    // effects off, LAudio's paused flag stays set until something calls resumeEffect.
    if (memory->musicOn()) LAudio::resumeMusic();
    if (memory->effectOn()) LAudio::resumeEffect();
    // Without a profile of the player there is nothing to report.
    if (const LUser* player = memory->hostProfile()) reportReturn(*player);
    mlib::MMediaPlayer::SharedInstance()->continueIfPlaying();
}
