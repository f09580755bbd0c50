/*
 * Lets a test drive whole screens without a device. The constructor loads resources and language
 * before it puts up an empty scene; a test then shows a view, lets frames pass with run and
 * touches nodes by name or position through the dispatcher.
 */
#pragma once

#include "Classes/GameApp.h"
#include "Classes/views/boot/IntroScene.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mlib/ccext/MScreenManager.h"
#include "tests/support/ClientStateTest.h"

/// A client state, the game's resources and language, a 640 by 960 scene, a clock and a finger.
class ScreenTest : public support::ClientStateTest {
protected:
    ScreenTest() {
        GameApp::prepareResources(false);
        IntroScene::loadLanguage();
        engine::director().reset();
        engine::director().replaceScene(engine::Scene::create());
        // A tick of zero length brings the new scene in without moving time on.
        engine::director().tick(0);
    }
    ~ScreenTest() override {
        // Popups are closed while the scene they belong to still exists.
        mlib::MScreenManager::closeAllPopups();
        engine::director().reset();
    }

    static engine::Scene* scene() { return engine::director().runningScene(); }
    template <class View>
    static View* show(View* view) {
        scene()->addChild(view);
        return view;
    }
    static engine::Node* node(const std::string& name) { return scene()->findByName(name); }

    static void run(float seconds) {
        // Rounds to whole frames of a thirtieth: 0.5 s gives 15, and 0.01 s gives none.
        for (long frames = std::lround(seconds * 30); frames > 0; --frames) engine::director().tick(1.f / 30);
    }
    static engine::TouchDispatcher& finger() { return engine::TouchDispatcher::instance(); }
    // Moves sideways in two steps with no frames between them; a negative distance goes left.
    static void swipe(Point from, float distance) {
        finger().began(from);
        finger().moved(from + Point{distance / 2, 0});
        finger().moved(from + Point{distance, 0});
        finger().ended(from + Point{distance, 0});
    }
    static void tap(const std::string& name) {
        // The node must exist in the running scene, as the result of the search is used unchecked.
        const Point middle = node(name)->worldBoundingBox().center();
        finger().began(middle);
        finger().ended(middle);
    }
};
