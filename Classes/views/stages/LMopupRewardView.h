#pragma once

#include "Classes/views/common/View.h"

namespace engine {
class Action;
class ProgressTimer;
}  // namespace engine
class LHttpResponse;
class LLevelUpView;
class LReward;
class LRewardView;
class LStageConfigSpec;

/// The result of a mop-up. The gains slide in and the experience bar runs; taps then step through the level-ups, and
/// the last one closes the popup once the items are shown.
class LMopupRewardView : public FromLayout<LMopupRewardView, "MopupRewardView.ccbi"> {
public:
    /// Takes today's counters and the player from the reply of LMessageCenter::mopUp, pops the result up and pauses the
    /// music. The caller plays its own fanfare.
    static LMopupRewardView* applyAndShow(LStageConfigSpec* stage, LHttpResponse& reply);

    /// The level before the mop-up plus 1; later the level being announced.
    Property<unsigned> nextLevel;
    Property<Ref<LStageConfigSpec>> stage;
    Property<Array<LReward>> rewards;
    /// Without the experience that is among the rewards.
    Property<unsigned> exp;
    Property<int> vipCoin;
    Property<int> vipExp;

    void reloadData();
    void allAnimationGotoEnd();

    void onEnterTransitionFinished() override;
    void onExitTransitionStart() override;
    void update(float seconds) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    unsigned sumOf(unsigned rewardType) const;
    unsigned totalExp() const;
    void showLevel(unsigned level);

    void playOpening();
    void play(engine::Node* node, engine::Action* action);
    void listenToExpBar();
    void announceLevel();
    bool finishBarRun();

    void onCloseTapped();
    void stepLevelUp();
    void close();

    Ref<engine::Layer> layerLevelUp;
    Ref<LLevelUpView> viewLevelUp;
    Ref<engine::Layer> layerReward;
    Ref<LRewardView> viewReward;
    Ref<engine::Label> lblCoin;
    Ref<engine::Label> lblExp;
    Ref<engine::Label> lblVipCoin;
    Ref<engine::Label> lblVipExp;
    Ref<engine::Label> lblLevel;
    Ref<engine::Label> lblName;
    Ref<engine::Label> lblCampaignName;
    Ref<engine::ProgressTimer> progExp;
    Ref<engine::Layer> viewInfo;
    Ref<engine::Label> lblExpDes;
    Ref<engine::Label> lblExpUp;
    Ref<engine::Layer> viewFadeIn;
    Ref<engine::Layer> viewExp;
    Ref<engine::Layer> viewCoin;
    Ref<engine::Layer> viewExpProg;
    Ref<engine::Label> lblTapToContinue;

    /// Those of the opening, kept for skipping.
    Array<engine::Action> actions;
    unsigned shownLevel = 0;
    bool isLevelUpEnd = false;
};
