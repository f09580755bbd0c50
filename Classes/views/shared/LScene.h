#pragma once

#include "engine/scene/Layer.h"

/// The base of every scene's root layer: `class MainScene : public FromLayout<MainScene, "MainScene.ccbi", LScene>`.
/// The back key goes to the Java side, which decides what it does.
class LScene : public engine::Layer {
public:
    LScene();

    void backKeyPressed() override;
};
