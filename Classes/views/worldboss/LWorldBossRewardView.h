#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

class LGeneralRewardView;
class LReward;
class LRewardView;
class LUserWorldBossStatus;

/// The result of a fight with a world boss, over the campaign scene: the banner, then on a victory the coins, damage,
/// contribution and rewards, on a defeat the same figures with the boss's hit points and life left. Its close button
/// leads to the hub when the boss was the player's own, else to the friends who asked for help.
class LWorldBossRewardView : public FromLayout<LWorldBossRewardView, "WorldBossRewardView.ccbi">,
                             public mlib::MEventDispatcher,
                             public LMainSceneTab {
public:
    Property<bool> is_win;
    Property<int> totalCoinDrop;
    Property<unsigned> totalDamage;
    Property<unsigned> contri;
    Property<int> remaining_time;

    Array<LReward> rewards() const { return rewards_; }
    void rewards(Array<LReward> newRewards);
    LUserWorldBossStatus* rewardsWorldBossStatus() const { return status; }
    void rewardsWorldBossStatus(LUserWorldBossStatus* newStatus);

    void reloadData() override;
    void onTabShown() override {}
    void onEnterTransitionFinished() override;
    void updatedRemainingBossTime(float elapsed);

private:
    void bind(engine::Bindings& layout) override;
    void showVictory();
    void showDefeat();
    void onCloseTapped();

    Array<LReward> rewards_;
    Ref<LUserWorldBossStatus> status;

    Ref<LGeneralRewardView> viewGeneral;
    Ref<engine::Layer> viewVictory, viewDefeat;
    Ref<engine::Label> lblRewardValue_V, lblTotalHurtValue_V, lblContributionValue_V, lblTotalHurt_V, lblContribution_V,
        lblCampaignReward;
    Ref<LRewardView> viewReward;
    Ref<engine::Label> lblRewardValue, lblTotalHurtValue, lblContributionValue, lblRemainingBloodValue,
        lblRemainingTimeValue;
    Ref<engine::Button> btnClose;
};
