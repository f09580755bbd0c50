#pragma once

#include "Classes/views/battle/BattleHostScene.h"

namespace engine {
class Label;
class Scene;
}  // namespace engine

/// A fight that the server makes up, for looking at skills. It needs no login and ends without a result.
class BattleSimScene : public FromLayout<BattleSimScene, "BattleSimScene.ccbi", BattleHostScene> {
public:
    static engine::Scene* scene();

    void reloadData() {}
    void onEnter() override;
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    LHttpRequest* createFightRequest() override;
    void leave() override;
    void onRetryTapped();

    Ref<engine::Label> lblNameAtk, lblNameDef;
};
