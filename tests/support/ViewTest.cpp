#include "tests/support/ViewTest.h"

#include <filesystem>

#include "Classes/audio/LAudio.h"
#include "Classes/utils/Blockers.h"
#include "engine/activity/Activity.h"
#include "mlib/c++/MHttpClient.h"

namespace support {
namespace {

/// The test's own files come first, and the server's pictures count as downloaded.
std::vector<std::string> resourceFolders(const std::filesystem::path& own) {
    std::vector<std::string> folders{own};
    for (const auto& entry : std::filesystem::directory_iterator(engine::files::resourceRoot()))
        folders.push_back(entry.path());
    folders.push_back(buildFolder() / "server");
    return folders;
}

/// Also those that are kept on close-all, which would shift the priorities of the next test's popups.
void closeEveryPopup(engine::Node* scene) {
    if (scene) {
        scene->forEachDescendant([](engine::Node* node) {
            if (auto* container = cast<mlib::MPopupContainer>(node)) container->keepOnCloseAll(false);
        });
    }
    mlib::MScreenManager::closeAllPopups();
}

void silence() {
    engine::audio::setObserver({});
    // The track last asked for would not start again.
    LAudio::playMusic(AudioMusic_t::None);
    LAudio::stopAllMusic();
    LAudio::resumeEffect();
}

}  // namespace

ViewTest::ViewTest() {
    // A view may fetch a picture; its worker hands the reply over to a main loop that a view test never turns.
    engine::activity::defineEngineMethods();
    engine::files::setSearchPaths(resourceFolders(folder.path()));
    memory.language("ru-ru");
    memory.effectOn(true);
    mlib::MLocalizationManager::sharedInstance()->loadFile(engine::files::fullPath("ru-ru/lang.json"));
    engine::audio::setObserver([this](const std::string& file) { heard.push_back(file); });
}

ViewTest::~ViewTest() {
    closeEveryPopup(scene);
    closeEveryPopup(engine::director().runningScene());
    lutils::closeAllDisableFullscreens();
    strike();
    silence();
    // Releases a worker that waits to hand over, so that it cannot log into this test or the next.
    mlib::MHttpClient::shared().shutdown();
    engine::files::setSearchPaths(earlierSearchPaths);
    if (allowsLoggedErrors) return;
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

void ViewTest::dropTranslations() {
    mlib::MLocalizationManager::sharedInstance()->clearDictionary();
    // Layouts are kept as they were read, with their texts translated.
    engine::purgeLayoutDocuments();
}

}  // namespace support
