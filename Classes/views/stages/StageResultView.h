#pragma once

#include "Classes/views/common/View.h"

namespace engine {
class Action;
class ProgressTimer;
}  // namespace engine
class LLevelUpView;
class LReward;
class LRewardView;
class LStageConfigSpec;

/// What the results of a fought and of a mopped-up stage share. The gains slide in and the experience bar runs; taps
/// then skip what is moving and step through the new levels, until the loot shows and a last tap leaves.
class StageResultView : public engine::Layer, public engine::LayoutClient {
public:
    ~StageResultView() override;

    // Set these before showing it.
    /// One above the player's level before the gain; later the level being announced.
    Property<unsigned> nextLevel;
    Property<Ref<LStageConfigSpec>> stage;
    Property<Array<LReward>> rewards;
    /// Without the experience that is among the rewards.
    Property<unsigned> exp;
    Property<int> vipCoin, vipExp;

    void onEnterTransitionFinished() override;
    void onExit() override;
    void update(float seconds) override;

protected:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    virtual void reloadData();
    virtual void playEntrance() = 0;
    /// The bar has come to rest and the loot is on show.
    virtual void onRewardShown();
    /// The tap that ends it.
    virtual void leave() = 0;

    /// Fades the panel in, slides the rows in one by one and then runs the bar. Answers when the last row has arrived.
    float slideIn(std::initializer_list<engine::Node*> rows);
    /// Runs an action of the entrance, which a tap brings to its end.
    void runSkippable(engine::Node* node, engine::Action* action);
    static void blinkForever(engine::Node* node);

    Ref<engine::Layer> viewCoin, viewExp, viewExpProg;
    Ref<LRewardView> viewReward;
    Ref<engine::Label> lblLevel, lblExpDes, lblExpUp, lblTapToContinue;
    Ref<engine::Button> btnClose;

private:
    unsigned sumOf(unsigned rewardType) const;
    unsigned totalExp() const;
    void showItems();
    void showLevel(unsigned level);

    void listenToExpBar();
    void announceLevel();
    bool finishBarRun();
    void allAnimationGotoEnd();
    void onCloseTapped();
    void dismissLevel();

    Ref<engine::Layer> viewInfo, viewFadeIn, layerLevelUp, layerReward;
    Ref<LLevelUpView> viewLevelUp;
    Ref<engine::Label> lblName, lblCampaignName, lblCoin, lblVipCoin, lblExp, lblVipExp;
    Ref<engine::ProgressTimer> progExp;

    Array<engine::Action> actions;
    unsigned shownLevel = 0;
    bool isLevelUpEnd = true;
};
