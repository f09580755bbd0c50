#pragma once

#include <optional>

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LScene.h"

namespace engine {
class Scene;
}
class LAlertView;
class LBattleView;
class LDreamlandCampaignRewardView;
class LHttpResponse;
class LReward;
class LStageConfigSpec;

/// One run through the waves of `LMemory::curDreamlandStageSpec` with the dreamland's own team, or the rest of the run
/// that the server still holds. It commits as soon as the run ends, and shows the moon coins won. Open it with
/// `director().replaceScene(DreamlandCampaignScene::scene())`.
class DreamlandCampaignScene : public FromLayout<DreamlandCampaignScene, "DreamlandCampaignScene.ccbi", LScene> {
public:
    static engine::Scene* scene();

    DreamlandCampaignScene();
    ~DreamlandCampaignScene() override;

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

    Property<Ref<LBattleView>> viewBattle;
    Property<Ref<LDreamlandCampaignRewardView>> viewReward;
    Property<Ref<engine::Sprite>> spriteGo;
    Property<Ref<LStageConfigSpec>> stageBegin;
    Property<Array<LReward>> rewards;

private:
    static constexpr int MOVE_ACTION_TAG = 1;

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void createGoEffect();
    void showGo(bool show);

    void onGoTapped();
    void goOn();
    void fight();
    void onFightReply(LHttpResponse& reply);
    engine::Point getBgPosition(unsigned step);
    void moveToNextFight();
    void doMoveToNextFight(bool isEnter);
    void onMoveEnded();

    void onAutoMoveTapped();
    void showAutoMoveBtnEff();
    void showAutoMoveTipEff();

    void onQuitTapped();
    void closeQuitDialog();
    void doQuitCampaign();

    void onFightEnded();
    void commitCampaign(bool isWin);
    void onCommitFailed(LHttpResponse& reply, bool isWin);
    void showWin();
    void showLost();
    void showSettlement();
    void onPassTapped();

    Ref<engine::Button> btnQuit, btnGo, btnPass, btnAutoMove;
    Ref<engine::Label> lblAutoMove, lblGo;
    Ref<engine::Sprite> spriteAutoMove, spriteAutoMoveP, spriteAutoMoveBg;
    Ref<engine::Layer> layerSettlement, layerAutoMoveTip, layerAutoMove, layerAutoGo;
    Weak<LAlertView> quitAlert;

    bool isQuitCommitted = false;
    /// The wave has been asked for without an answer, so going on asks for the same one.
    bool isWaveOwed = false;
    /// A commit that failed and waits for the go button: true for a won run.
    std::optional<bool> owedCommit;
};
