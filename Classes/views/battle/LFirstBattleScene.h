#pragma once

#include "Classes/views/battle/BattleHostScene.h"

namespace engine {
class Scene;
}

/// The first thing that a new player sees: a stored battle, cut short by a scripted blow that leads into the story.
class LFirstBattleScene : public FromLayout<LFirstBattleScene, "FirstBattleScene.ccbi", BattleHostScene> {
public:
    static engine::Scene* scene();

    /// Plays the stored record. Without a usable one the story begins at once.
    void fight();
    void reloadData();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    LHttpRequest* createFightRequest() override { return nullptr; }
    /// On to the story.
    void leave() override;
    void battleMoveTo() { enterField(); }
    void showConverPreBoss();
    void playWhiteEffect() { showDeadEffect(); }
    void showDeadEffect();
    /// Answers when it strikes.
    float playFinishingSkill();
    void onFightEnded();
};
