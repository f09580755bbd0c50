#pragma once

#include <optional>

#include "Classes/views/campaign/WavesScene.h"

namespace engine {
class Scene;
}
class LDreamlandCampaignRewardView;
class LHttpResponse;
class LReward;
class LStageConfigSpec;

/// One run through the waves of `LMemory::curDreamlandStageSpec` with the dreamland's own team, or the rest of the run
/// that the server still holds. It commits as soon as the run ends, and shows the moon coins won. Open it with
/// `director().replaceScene(DreamlandCampaignScene::scene())`.
class DreamlandCampaignScene : public FromLayout<DreamlandCampaignScene, "DreamlandCampaignScene.ccbi", WavesScene> {
public:
    static engine::Scene* scene();

    DreamlandCampaignScene();
    ~DreamlandCampaignScene() override;

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

    Property<Ref<LDreamlandCampaignRewardView>> viewReward;
    Property<Ref<LStageConfigSpec>> stageBegin;
    Property<Array<LReward>> rewards;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    void goOn() override;
    void fight() override;
    void onFightReply(LHttpResponse& reply);
    Point getBgPosition(unsigned step) override;
    void onMoveEnded() override;

    bool isAutoMoveOn() const override;
    void isAutoMoveOn(bool on) override;
    LHttpRequest* createQuitRequest() override;

    void onFightEnded() override;
    void commitCampaign(bool isWin);
    void onCommitFailed(LHttpResponse& reply, bool isWin);
    void showWin();
    void showLost() override;
    void showSettlement();
    void onPassTapped();

    Ref<engine::Button> btnPass;
    Ref<engine::Layer> layerSettlement;

    /// A commit that failed and waits for the go button: true for a won run.
    std::optional<bool> owedCommit;
};
