#pragma once

#include <string>

#include "Classes/audio/AudioEffects.h"
#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"
#include "mlib/ccext/MControl.h"

namespace mlib {
class MGrid;
}
class LAlertView;
class LCardViewSmall;
class LReward;

/// A grid of reward icons, five to a row, with their tooltips and details. Its layout gives it an `MGrid` named
/// "grid"; `<Use layout="shared/RewardGrid" name="rewardView" size="548,240"/>` is one ready-made.
class LRewardView : public InLayout<LRewardView>, public mlib::MEventDispatcher, public mlib::MControlListener {
public:
    enum BattleType : unsigned {
        PLAIN = 0,
        CAMPAIGN = 1,  ///< currencies show their amount on the icon
        COUNTED = 5,   ///< every icon has its amount underneath
    };

    Property<Ref<mlib::MGrid>> grid;
    /// Set it before the data.
    Property<unsigned> battleType;

    Array<LReward> data() const { return rewards; }
    /// A null array leaves the grid as it is.
    void data(Array<LReward> newRewards);
    void reloadData();
    /// The grid fills its rows from the left; this moves it sideways so that its widest row stands in the middle.
    void centreRows();

    /// What was received, a line for each reward.
    static std::string summaryOf(Array<LReward> rewards);
    static LAlertView* showAlertForRewards(Array<LReward> rewards, AudioEffect_t effect);

    mlib::MToolTipPlacement onPrepareShowToolTip(mlib::MControl* control) override;

private:
    void bind(engine::Bindings& layout) override;
    void onCloseTapped();
    void configure(LCardViewSmall* icon);
    engine::Node* createPlainIcon(LReward* reward);
    engine::Node* createCountedIcon(LReward* reward);

    Array<LReward> rewards;
};
