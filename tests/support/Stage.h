#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace support {

/// A fixture with an empty 640 by 960 scene on stage, a clock to turn and a finger.
class StageTest : public testing::Test {
protected:
    static constexpr float FRAME = 1.f / 30;

    StageTest() {
        engine::director().reset();
        engine::director().replaceScene(scene);
        engine::director().tick(0);
    }
    ~StageTest() override {
        scene = nullptr;
        engine::director().reset();
    }

    /// Adds the node to the scene, or to `parent`, and hands it back.
    template <class T>
    T* add(T* node, engine::Node* parent = nullptr) {
        (parent ? parent : scene.get())->addChild(node);
        return node;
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
    /// No time passes, so nothing glides afterwards.
    static void drag(engine::Point from, engine::Point to) {
        finger().began(from);
        finger().moved(to);
        finger().ended(to);
    }

    /// A callback that notes `entry`; `takeNotes` returns the entries so far, joined by blanks.
    auto note(std::string entry) {
        return [this, entry] { notes += (notes.empty() ? "" : " ") + entry; };
    }
    std::string takeNotes() { return std::exchange(notes, {}); }

    engine::Ref<engine::Scene> scene = engine::Scene::create();
    std::string notes;
};

}  // namespace support
