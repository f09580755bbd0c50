#pragma once

#include <set>
#include <vector>

#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/views/campaign/VictoryResults.h"
#include "Classes/views/campaign/WavesScene.h"

namespace engine {
class Scene;
}
class LCampaignFailTo;
class LGeneralRewardView;
class LHttpResponse;
class LReward;
class LUserWorldBossStatus;
class LWorldBossRewardView;

/// One run through the waves of `LMemory::curStage`, or the rest of the run that the server still holds. Open it with
/// `director().replaceScene(CampaignScene::scene())`.
class CampaignScene : public FromLayout<CampaignScene, "CampaignScene.ccbi", WavesScene> {
public:
    static engine::Scene* scene();

    CampaignScene();
    ~CampaignScene() override;

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

    /// What the last fight with a world boss brought, for its result view.
    Property<Array<LReward>> rewardsForWb;
    Property<Ref<LUserWorldBossStatus>> rewardsWorldBossStatus;

private:
    // CampaignScene.cpp: the field and its controls
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void chooseConversations();
    void showBuffs();
    void reloadData();
    void onAutoMoveTapped();
    bool isAutoMoveOn() const override;
    void isAutoMoveOn(bool on) override;
    bool showsAutoMoveTip() const override;
    void updateQuitVisible(unsigned round);
    bool isQuitWithheld() const;
    LHttpRequest* createQuitRequest() override;

    // CampaignSceneWaves.cpp: from one fight to the next
    void goOn() override;
    void fight() override;
    void onFightReply(LHttpResponse& reply);
    void onFightFailed(LHttpResponse& reply);
    Point getBgPosition(unsigned step) override;
    bool guideAutoMoveIfNeed();
    void showConverPreStage();
    void onMoveEnded() override;
    void showFirstFightBanner();
    void onPreBoss();

    // CampaignSceneResult.cpp: the end of the run
    void onFightEnded() override;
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
    void showLost() override;
    void onLostTapped();
    void doSwitchAfterCommit();

    Ref<engine::Button> btnLost;
    Ref<engine::Label> lblLoot, lblCoins, lblFailTips;
    Ref<engine::Layer> viewLost, layerFailTips;
    Ref<LGeneralRewardView> viewGeneral;
    Ref<LCampaignFailTo> layerFailTo;
    Ref<engine::Node> nodeBuffs;

    LStageConfigSpec::Conversations conversationIds{};
    bool isFirstClear = false;
    /// Counts the background's steps in a new player's first fight, which has more moves than waves.
    int newbieMoveStep = -1;
    bool isWorldBossFight = false;
    unsigned totalCoinDropForWb = 0;
    unsigned contributionForWb = 0;
    /// Made as the attack starts, so that the frame that ends the fight only fills it in.
    Ref<LWorldBossRewardView> worldBossResult;
    bool isAutoMoveTipForced = false;
    bool isQuitAllowed = true;
    bool isBattleStarted = false;
    bool clearsGrowthContexts = true;
    bool isRunWon = false;

    VictoryResults results;
    // What the player had collected when the commit was sent.
    std::set<unsigned> ownedCardIds, ownedPropIds;
    std::vector<unsigned> ownedMountIds;
};
