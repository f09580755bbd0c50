#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LReward;

/// The result of a dreamland fight or mop-up: victory or defeat under a turning halo, and the moon coins won.
class LDreamlandCampaignRewardView
    : public FromLayout<LDreamlandCampaignRewardView, "DreamlandCampaignRewardView.ccbi">,
      public mlib::MEventDispatcher {
public:
    /// Posted on the view by its close button; the view stays until its user closes it.
    static constexpr const char* EVENT_CLOSE = "event_dreamland_campaign_reward_close";

    Property<Ref<engine::Layer>> viewVictory;
    Property<Ref<engine::Layer>> viewDefeat;
    Property<Ref<engine::Sprite>> spriteHalo;
    Property<Ref<engine::Label>> lblMoonNum;
    Property<Ref<engine::Button>> btnClose;

    /// Shows the sum of the moon coins in the list.
    void reloadData(const Array<LReward>& rewards);
    /// Starts the "victory" or the "defeat" timeline at the next update, and answers its length in seconds.
    float showEff(bool victory);

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
};
