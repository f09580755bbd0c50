#pragma once

// The five pages of the activities tab that list the tiers of one operational activity, a row each.

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"

class LMemory;
class LOperationalActivity;
class LUserActivity;

/// What tells the five lists apart.
struct TierListRules {
    unsigned type;  ///< an ActivityType_t
    Property<unsigned> LMemory::*lastEnter;
    /// The format of the player's total, with its key in the activity's context; none without a total.
    const char* totalText = nullptr;
    const char* totalKey = nullptr;
    /// Whether an empty context shows 0, or keeps the total shown before.
    bool zeroesTotal = false;
    /// Whether the list opens at the first tier not yet claimed.
    bool scrollsToOpenTier = false;
};

/// How far down a list opens: past the claimed tiers at its start, unless every one is claimed.
unsigned claimedTiersAtStart(const Array<LOperationalActivity>& tiers, const std::vector<unsigned>& received);

/// A page of tiers under a count-down to the activity's end. It fetches the tiers each time it enters, and when the
/// end passes tells the tab with EVENT_OPERATIONAL_ACT_TIME_OVER.
class LActivityTierList : public engine::Layer,
                          public engine::LayoutClient,
                          public engine::TableViewDataSource,
                          public engine::TableViewDelegate {
public:
    Property<Array<LOperationalActivity>> activities;
    Property<Ref<LUserActivity>> userAct;
    Property<Ref<engine::TableView>> tableView;
    Property<Ref<engine::Node>> tableViewContent;
    Property<Ref<engine::Label>> lblTime, lblDes, lbltext;
    Property<unsigned> endTime;
    Property<unsigned> totalAmount;

    void reloadData();
    void countDown();
    void updateContentOffset();
    void getOperationalActivities();

    void onEnterTransitionFinished() override;

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;

protected:
    virtual const TierListRules& rules() const = 0;
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
};

class LActDailyAccumulativeDepositView
    : public FromLayout<LActDailyAccumulativeDepositView, "ActDailyAccumulativeDepositView.ccbi", LActivityTierList> {
    const TierListRules& rules() const override;
};

class LActDailyAccumulativeSpendingView
    : public FromLayout<LActDailyAccumulativeSpendingView, "ActDailyAccumulativeSpendingView.ccbi", LActivityTierList> {
    const TierListRules& rules() const override;
};

class LActTotalDepositView : public FromLayout<LActTotalDepositView, "ActTotalDepositView.ccbi", LActivityTierList> {
    const TierListRules& rules() const override;
};

class LActFirstBuySpecifiedPackageView
    : public FromLayout<LActFirstBuySpecifiedPackageView, "ActFirstBuySpecifiedPackageView.ccbi", LActivityTierList> {
    const TierListRules& rules() const override;
};

class LActPropSaleView : public FromLayout<LActPropSaleView, "ActPropSaleView.ccbi", LActivityTierList> {
    const TierListRules& rules() const override;
};
