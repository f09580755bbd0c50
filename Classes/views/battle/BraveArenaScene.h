#pragma once

#include "Classes/views/battle/BattleHostScene.h"
#include "Classes/views/battle/LBraveArenaBattleResultView.h"

namespace engine {
class Scene;
}

/// A fight of the brave arena, against `LMemory::braveArenaFight`. It cannot be skipped.
class BraveArenaScene : public FromLayout<BraveArenaScene, "BraveArenaScene.ccbi", BattleHostScene> {
public:
    static engine::Scene* scene();

    void reloadData();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    LHttpRequest* createFightRequest() override;
    void onFightEnded();

    BattleNameBar nameBar;
    /// Made while the scene opens, so that the end of the fight only fills it in.
    Ref<LBraveArenaBattleResultView> result;
};
