#pragma once

#include <array>

#include "Classes/views/battle/BattleHostScene.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class Scene;
}

/// A small pair of labels over the field: what it is, and a card's speed.
class LMountSpeedTip : public InLayout<LMountSpeedTip>, public mlib::MEventDispatcher {
public:
    void setSpeed(unsigned speed);
    void reloadData();
    /// Both labels fade out and in until `stopEff`.
    void showEff();
    void stopEff();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;

    Ref<engine::Layer> layerHolder;
    Ref<engine::Label> lblDes, lblSpeed;
};

/// The lesson on mounts: two fights of the server's, each between conversations, with the speeds of the first and
/// third cards of each side shown above them. Its progress is saved, so a start of the game resumes it.
class MountBattleScene : public FromLayout<MountBattleScene, "MountBattleScene.ccbi", BattleHostScene> {
public:
    enum Status : unsigned { NONE = 0, FIRST_BATTLE = 1, SECOND_BATTLE = 2 };

    static engine::Scene* scene();

    void initSpeedTipsPos();
    void reloadData() {}
    void onEnter() override;
    void onEnterTransitionFinished() override;

protected:
    LHttpRequest* createFightRequest() override;
    void onFightReply(LHttpResponse& reply) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showEffBeforeFight();
    void onFightEnded();
    void endLesson();

    Ref<engine::Layer> layerContent;
    std::array<Ref<LMountSpeedTip>, 4> speedTips;
};
