#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LGeneralRewardView;
class LReward;
class LRewardView;

/// The end of a cards duel: the victory or defeat banner, then the duel's rewards. Closing it after a victory opens
/// the chest to choose, after a defeat the duel's page of the events hub.
class LDuelRewardView : public FromLayout<LDuelRewardView, "DuelRewardView.ccbi">, public mlib::MEventDispatcher {
public:
    Property<bool> won;
    Array<LReward> rewards() const { return rewards_; }
    void rewards(Array<LReward> newRewards) { rewards_ = newRewards; }

    /// Fills the grid with the rewards, experience left out.
    void reloadData();
    void onEnterTransitionFinished() override;

    Property<Ref<LGeneralRewardView>> viewGeneral;
    Property<Ref<engine::Layer>> layerReward;
    Property<Ref<LRewardView>> viewReward;
    Property<Ref<engine::Label>> lblTapToContinue;

private:
    void bind(engine::Bindings& layout) override;
    void onCloseTapped();

    Array<LReward> rewards_;
};
