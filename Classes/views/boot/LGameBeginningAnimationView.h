#pragma once

#include "Classes/views/shared/LScene.h"
#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class Button;
class ClippingNode;
class Label;
class Scene;
class Sprite;
}  // namespace engine

/// The opening story, which rolls up through a window. One tap skips to its end; the next goes on to the first card.
class LGameBeginningAnimationView
    : public FromLayout<LGameBeginningAnimationView, "GameBeginningAnimationView.ccbi", LScene>,
      public mlib::MEventDispatcher {
public:
    static engine::Scene* scene();

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void startRolling();
    void placeEnding();
    void finishRolling();
    Point restingPlace() const;
    void onTapped();

    Ref<engine::Node> nodeTextBg;
    Ref<engine::Node> nodeText;
    Ref<engine::Node> nodeBink;
    Ref<engine::Layer> layerText;
    Ref<engine::Label> lblText;
    Ref<engine::Label> lblTextEnding;
    Ref<engine::Label> lblTap;
    Ref<engine::Sprite> spriteStartIcon;
    Ref<engine::Button> btnClick;
    Ref<engine::LayerColor> colorLayer;
    Ref<engine::ClippingNode> clipper;
    bool isRun = true;
};
