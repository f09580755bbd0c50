/*
 * Lets a developer choose the configuration address before the normal boot begins. Loading fills
 * the address table and puts the saved address, or the online one, into the edit box. A server
 * button only overwrites that text; the go button reads the box, so a hand-typed address works
 * too, then stores it and moves to the first boot scene.
 */
#include "Classes/views/boot/DevScene.h"

#include "Classes/GameApp.h"
#include "Classes/memory/LMemory.h"
#include "Classes/views/boot/LLoadingScene.h"
#include "engine/controls/EditBox.h"
#include "engine/files/UserDefaults.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mlib/ccext/MAppManager.h"

namespace {

const LayoutLoader<DevScene> DevSceneLoader;

constexpr const char* KEY_SERVER_URL = "_serverUrl";
/// A machine's number names its button, and gives its address on the office network.
constexpr int MACHINES[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 100, 101, 102, 103, 104};

// The machine number is added to the first host number, so machine 100 becomes host 110.
std::string configUrlOf(int machine) {
    constexpr int FIRST_HOST = 10;
    return engine::format("http://192.168.1.%d/tavimor/tavimor.xml", FIRST_HOST + machine);
}

}  // namespace

engine::Scene* DevScene::scene() {
    return engine::Scene::create(createWithCCB(engine::winSize()));
}

// Slot 0 is the online server and slot n belongs to MACHINES[n - 1]. Buttons and addresses share
// this order, which onServerTapped relies on. The assertion stops the build when a machine is
// added without raising SERVER_COUNT.
void DevScene::bind(engine::Bindings& layout) {
    static_assert(std::size(MACHINES) + 1 == SERVER_COUNT);
    layout.member("editCfgUrl", editCfgUrl);
    layout.member("btnServerOnline", serverButtons[0]);
    for (size_t slot = 1; slot < SERVER_COUNT; ++slot)
        layout.member("btnServer" + std::to_string(MACHINES[slot - 1]), serverButtons[slot]);
    layout.tap("onServerTapped", this, &DevScene::onServerTapped);
    layout.tap("onGoTapped", this, &DevScene::onGoTapped);
    layout.tap("onClearTapped", this, &DevScene::onClearTapped);
}

// The addresses must be filled in before loadServerUrl, which falls back on slot 0.
void DevScene::onLoaded() {
    setServerUrlForOnline();
    setServerUrlForDevAndTest();
    loadServerUrl();
}

void DevScene::setServerUrlForOnline() {
    serverUrls[0] = GameApp::get_remote_config_url();
}

void DevScene::setServerUrlForDevAndTest() {
    std::transform(std::begin(MACHINES), std::end(MACHINES), serverUrls.begin() + 1, configUrlOf);
}

void DevScene::loadServerUrl() {
    const std::string saved = engine::userDefaults::getString(KEY_SERVER_URL);
    editCfgUrl->setText(saved.empty() ? serverUrls[0] : saved);
}

void DevScene::onServerTapped(engine::Control* sender) {
    for (size_t slot = 0; slot < SERVER_COUNT; ++slot) {
        if (serverButtons[slot].get() == sender) return editCfgUrl->setText(serverUrls[slot]);
    }
}

// The address is handed over and flushed to storage before the scene changes, so the boot scene
// starts with it in place.
void DevScene::onGoTapped() {
    MAppManager::sharedManager()->remoteConfigURL(editCfgUrl->text());
    engine::userDefaults::setString(KEY_SERVER_URL, editCfgUrl->text());
    engine::userDefaults::flush();
    engine::director().replaceScene(firstBootScene());
}

// Saves after clearing and resetting, so the emptied state is what gets stored.
void DevScene::onClearTapped() {
    auto* memory = LMemory::SharedInstance();
    memory->clear();
    memory->reset();
    memory->saveBasic();
}
