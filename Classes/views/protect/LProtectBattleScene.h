#pragma once

#include "Classes/views/battle/BattleHostScene.h"

namespace engine {
class Button;
class Scene;
}  // namespace engine

/// A raid of rogues in the protect event, against the enemies and on the map that the event's page has put into the
/// client state. Its result leads back to that page.
class LProtectBattleScene : public FromLayout<LProtectBattleScene, "ProtectBattleScene.ccbi", BattleHostScene> {
public:
    static engine::Scene* scene();

    void reloadData() {}
    void onEnter() override;
    void onEnterTransitionFinished() override;

    Property<Ref<engine::Button>> btnGo;

protected:
    LHttpRequest* createFightRequest() override;
    /// A failed fight leads back to the event's page.
    void leave() override;

private:
    void bind(engine::Bindings& layout) override;
    void onFightEnded();
};
