#pragma once

#include <set>
#include <vector>

#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/views/campaign/VictoryResults.h"
#include "Classes/views/common/View.h"
#include "Classes/views/shared/LScene.h"

namespace engine {
class Scene;
}
class LAlertView;
class LBattleView;
class LCampaignFailTo;
class LGeneralRewardView;
class LHttpResponse;
class LReward;
class LUserWorldBossStatus;

/// One run through the waves of `LMemory::curStage`, or the rest of the run that the server still holds. Open it with
/// `director().replaceScene(CampaignScene::scene())`.
class CampaignScene : public FromLayout<CampaignScene, "CampaignScene.ccbi", LScene> {
public:
    static engine::Scene* scene();

    CampaignScene();
    ~CampaignScene() override;

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

    Property<Ref<LBattleView>> viewBattle;
    /// What the last fight with a world boss brought, for its result view.
    Property<Array<LReward>> rewardsForWb;
    Property<Ref<LUserWorldBossStatus>> rewardsWorldBossStatus;

private:
    static constexpr int MOVE_ACTION_TAG = 1;

    // CampaignScene.cpp: the field and its controls
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void chooseConversations();
    void showBuffs();
    void createGoEffect();
    void showGo(bool show);
    void reloadData();
    void onGoTapped();
    void onAutoMoveTapped();
    void showAutoMoveBtnEff();
    void showAutoMoveTipEff();
    void updateQuitVisible(unsigned round);
    bool isQuitWithheld() const;
    void onQuitTapped();
    void closeQuitDialog();
    void doQuitCampaign();
    void onQuitFailed(LHttpResponse& reply);

    // CampaignSceneWaves.cpp: from one fight to the next
    void goOn();
    void fight();
    void onFightReply(LHttpResponse& reply);
    void onFightFailed(LHttpResponse& reply);
    Point getBgPosition(unsigned step);
    bool guideAutoMoveIfNeed();
    void showConverPreStage();
    void moveToNextFight();
    void doMoveToNextFight(bool isEnter);
    void onMoveEnded();
    void showFirstFightBanner();
    void onPreBoss();

    // CampaignSceneResult.cpp: the end of the run
    void onFightEnded();
    void onFightEndedForWorldBoss();

    // CampaignSceneWorldBoss.cpp: an attack on a world boss
    void enterWorldBossFight();
    void fightForWorldBoss();
    void onWorldBossFightReply(LHttpResponse& reply);
    void onWorldBossFightFailed(LHttpResponse& reply);
    void keepWorldBossResults(LHttpResponse& reply, LUserWorldBossStatus* status);
    /// Asks the server for the player's own boss again, for the end of its life.
    void refreshWorldBossEndTime();
    void commitVictory();
    void commitCampaign(bool isWin);
    void onVictoryCommitted(LHttpResponse& reply);
    void onCommitFailed(LHttpResponse& reply, bool isWin);
    void commitLegend(bool isWin);
    bool showNewCardObtainIfNeed();
    void showConverPostBoss();
    void showReward();
    void showLost();
    void onLostTapped();
    void doSwitchAfterCommit();

    Ref<engine::Button> btnGo, btnLost, btnQuit, btnAutoMove;
    Ref<engine::Label> lblLoot, lblCoins, lblFailTips, lblAutoMove, lblGo;
    Ref<engine::Sprite> spriteAutoMove, spriteAutoMoveP, spriteAutoMoveBg, spriteGo;
    Ref<engine::Layer> viewLost, layerAutoMoveTip, layerAutoMove, layerAutoGo, layerFailTips;
    Ref<LGeneralRewardView> viewGeneral;
    Ref<LCampaignFailTo> layerFailTo;
    Ref<engine::Node> nodeBuffs;
    Weak<LAlertView> quitAlert;

    LStageConfigSpec::Conversations conversationIds{};
    bool isFirstClear = false;
    /// Counts the background's steps in a new player's first fight, which has more moves than waves.
    int newbieMoveStep = -1;
    bool isWorldBossFight = false;
    unsigned totalCoinDropForWb = 0;
    unsigned contributionForWb = 0;
    bool isAutoMoveTipForced = false;
    bool isQuitCommitted = false;
    bool isQuitAllowed = true;
    bool isBattleStarted = false;
    bool clearsGrowthContexts = true;
    /// The run's wave has been asked for without an answer, so going on asks for the same one.
    bool isWaveOwed = false;
    bool isRunWon = false;
    bool hasFightEndedDuringQuit = false;

    VictoryResults results;
    // What the player had collected when the commit was sent.
    std::set<unsigned> ownedCardIds, ownedPropIds;
    std::vector<unsigned> ownedMountIds;
};
