#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace support {

/// An empty 640 by 960 scene on stage, a clock to turn and a finger: the base of every fixture that shows nodes.
class Stage {
protected:
    static constexpr float FRAME = 1.f / 30;

    Stage() {
        engine::director().reset();
        engine::director().replaceScene(scene);
        tick(0);
    }
    ~Stage() { strike(); }

    /// Takes everything off the stage.
    void strike() {
        scene = nullptr;
        engine::director().reset();
    }

    /// Adds the node to the running scene, or to `parent`, and hands it back.
    template <class T>
    static T* add(T* node, engine::Node* parent = nullptr) {
        (parent ? parent : engine::director().runningScene())->addChild(node);
        return node;
    }
    /// The first node of that name in the running scene.
    static engine::Node* named(const std::string& name) { return engine::director().runningScene()->findByName(name); }
    /// The last node of that class in the running scene, which for a popup is the newest; null without one.
    template <class T>
    static T* newest() {
        T* found = nullptr;
        engine::director().runningScene()->forEachDescendant([&](engine::Node* node) {
            if (auto* match = dynamic_cast<T*>(node)) found = match;
        });
        return found;
    }

    static void tick(float seconds = FRAME) { engine::director().tick(seconds); }
    static void run(float seconds) {
        for (long frames = std::lround(seconds / FRAME); frames > 0; --frames) tick();
    }

    static engine::TouchDispatcher& finger() { return engine::TouchDispatcher::instance(); }
    static void tap(engine::Point world) {
        finger().began(world);
        finger().ended(world);
    }
    static void tap(const engine::Node* node) {
        ASSERT_TRUE(node);
        tap(node->worldBoundingBox().center());
    }
    /// No time passes, so nothing glides afterwards.
    static void drag(engine::Point from, engine::Point to) {
        finger().began(from);
        finger().moved(to);
        finger().ended(to);
    }
    /// Sideways, in two moves.
    static void swipe(engine::Point from, float distance) {
        const engine::Point to = from + engine::Point{distance, 0};
        finger().began(from);
        finger().moved(from + engine::Point{distance / 2, 0});
        finger().moved(to);
        finger().ended(to);
    }

    /// The scene that the test starts in.
    engine::Ref<engine::Scene> scene = engine::Scene::create();
};

/// A stage without the game, for the engine and the toolkit.
class StageTest : public testing::Test, protected Stage {
protected:
    /// Nodes may still take notes as they leave.
    ~StageTest() override { strike(); }

    /// A callback that notes `entry`; `takeNotes` returns the entries so far, joined by blanks.
    auto note(std::string entry) {
        return [this, entry] { notes += (notes.empty() ? "" : " ") + entry; };
    }
    std::string takeNotes() { return std::exchange(notes, {}); }

    std::string notes;
};

}  // namespace support
