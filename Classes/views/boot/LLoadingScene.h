#pragma once

#include "Classes/views/shared/LMainSceneTab.h"
#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class Label;
class ProgressTimer;
class Scene;
}  // namespace engine

/// Shows how the phone gets on with the expansion file. The phone replaces it with the boot scene when it is done.
class LLoadingScene : public FromLayout<LLoadingScene, "LoadingScene.ccbi">,
                      public mlib::MEventDispatcher,
                      public LMainSceneTab {
public:
    static engine::Scene* scene();

    void onEnter() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void startCheck();
    void updateStatus(int kind, int state);
    void updateProgress(float percent);

    Ref<engine::ProgressTimer> progress;
    Ref<engine::Label> lblProgress;
    Ref<engine::Label> lblDetail;
};

/// Where a start begins: the loading scene if the phone wants the expansion file checked, else the boot scene.
engine::Scene* firstBootScene();
