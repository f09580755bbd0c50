#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

namespace mlib {
class MEvent;
class MGrid;
}  // namespace mlib
class LReward;
class LRewardView;

/// The rewards of a killed world boss in ten slots; the cards, equipment and props among them open a pager.
class LKillWorldBossVectoryView : public FromLayout<LKillWorldBossVectoryView, "KillWorldBossVectoryView.ccbi">,
                                  public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_BOSS_REWARD_CLOSED = "EVENT_BOSS_REWARD_CLOSED";
    static constexpr size_t SLOTS = 10;

    Array<LReward> rewards() const { return rewards_; }
    /// Shown when the popup next enters the scene.
    void rewards(Array<LReward> newRewards);
    void reloadData() {}
    void onViewTapped(mlib::MEvent* event);
    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void onCloseTapped();

    Array<LReward> rewards_;
    Ref<LRewardView> viewReward;
    Ref<engine::Button> btnClose;
    Ref<engine::Label> lblReward, lblTotalHurtValue, lblContributionValue;
    Ref<mlib::MGrid> gridBg;
};

/// Counts down the life of a world boss that still stands.
class LKillWorldBossFailureView : public FromLayout<LKillWorldBossFailureView, "KillWorldBossFailureView.ccbi">,
                                  public mlib::MEventDispatcher {
public:
    void rewards(Array<LReward> newRewards) { rewards_ = newRewards; }
    void reloadData();
    void updatedRemainingBossTime(float elapsed);
    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void showCount();

    Array<LReward> rewards_;
    int count = 0;
    Ref<engine::Button> btnClose;
    Ref<engine::Label> lblReward, lblRewardValue, lblTotalHurt, lblTotalHurtValue, lblContribution,
        lblContributionValue, lblRemainingBlood, lblRemainingBloodValue, lblBattleForce, lblBattleForceValue;
};
