#pragma once

#include <cmath>
#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/layout/Document.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mlib/ccext/MScreenManager.h"
#include "tests/support/ClientStateTest.h"

namespace support {

/// A client state with the game's resources, Russian and an empty scene. Sounds are noted in `heard`, and a logged
/// error fails the test.
class ViewTest : public ClientStateTest {
protected:
    ViewTest() {
        std::vector<std::string> folders{folder.path()};
        for (const auto& entry : std::filesystem::directory_iterator(engine::files::resourceRoot()))
            folders.push_back(entry.path());
        folders.push_back(buildFolder() / "server");
        engine::files::setSearchPaths(folders);
        memory.language("ru-ru");
        memory.effectOn(true);
        mlib::MLocalizationManager::sharedInstance()->loadFile(engine::files::fullPath("ru-ru/lang.json"));
        engine::audio::setObserver([this](const std::string& file) { heard.push_back(file); });
        engine::director().replaceScene(engine::Scene::create());
        engine::director().tick(0);
    }
    ~ViewTest() override {
        mlib::MScreenManager::closeAllPopups();
        engine::audio::setObserver({});
        engine::director().reset();
        EXPECT_THAT(log.errors(), testing::IsEmpty());
    }

    /// Each of these puts a node on the scene and hands it back.
    template <class T>
    static T* add(T* node) {
        engine::director().runningScene()->addChild(node);
        return node;
    }
    template <class View>
    static View* show() {
        return add(View::createWithCCB(engine::winSize()));
    }
    template <class T>
    T* load(const std::string& xml) {
        folder.write("Sample.ccbi", xml);
        engine::purgeLayoutDocuments();
        return add(engine::loadLayout<T>("Sample", engine::winSize()));
    }

    static void run(float seconds) {
        for (long frames = std::lround(seconds * 30); frames > 0; --frames) engine::director().tick(1.f / 30);
    }
    static void tap(Point world) {
        engine::TouchDispatcher::instance().began(world);
        engine::TouchDispatcher::instance().ended(world);
    }
    static void tap(engine::Node* node) { tap(node->worldBoundingBox().center()); }
};

}  // namespace support
