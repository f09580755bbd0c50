#pragma once

#include "Classes/views/common/View.h"

/// One row of the weekly reward table: a range of peak badges and the cash it pays.
class LPeakArenaTipsCell : public FromLayout<LPeakArenaTipsCell, "PeakArenaTipsCell.ccbi"> {
public:
    /// The row is filled by the page that holds it.
    void reloadData() {}

    Property<Ref<engine::Label>> lblBadgeNum;
    Property<Ref<engine::Label>> lblCashNum;

private:
    void bind(engine::Bindings& layout) override;
};

/// The peak arena's rules and rewards, for the tips popup: the daily reward at the player's rank, the weekly one with
/// the badges gathered and the table of cash by badges, and the rules with the ranks whose teams are hidden.
class LPeakArenaTips : public FromLayout<LPeakArenaTips, "PeakArenaTips.ccbi"> {
public:
    static constexpr const char* EVENT_REFRESH = "event_peak_arena_tips_refresh";

    ~LPeakArenaTips() override;
    void reloadData();
    void onEnterTransitionFinished() override;

    Property<Ref<engine::Label>> lblRank, lblRewardBadge, lblWeekReward, lblAccumulatedBadgeDesc, lblAccumulatedBadge,
        lblRule;
    Property<Ref<engine::Layer>> layerEveryday, layerWeek, layerRewardsShow, layerRules;
    Property<Ref<engine::Sprite>> spriteBadge;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
};
