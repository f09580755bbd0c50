#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"
#include "mlib/ccext/MControl.h"

class LCardViewSmallWithNum;
class LOperationalActivity;
class LUserActivity;

/// What a tier of the daily spending stands at: claimed once received, claimable from its threshold, else pending with
/// the cash spent against the threshold.
struct SpendTierLook {
    enum State { Pending, Claimable, Claimed } state = Pending;
    std::string progress;  ///< "150/300" while pending
};
SpendTierLook lookOfSpendTier(unsigned expect, const Json::Value& context, const std::vector<unsigned>& received);

/// The one tier of the daily spending that the page shows, with its claim.
class LDailySpendCellView : public InLayout<LDailySpendCellView, engine::TableViewCell>,
                            public mlib::MEventDispatcher,
                            public mlib::MControlListener {
public:
    /// Posted on the row once the rewards of a claim have been shown.
    static constexpr const char* EVENT_ACTIVITY_SPEND_AWARD_TAPPED = "EVENT_ACTIVITY_SPEND_AWARD_TAPPED";
    static constexpr size_t SLOTS = 4;

    Property<Ref<LOperationalActivity>> act;
    Property<Ref<LUserActivity>> userAct;
    Property<Ref<engine::Label>> lblTitle, lblDes;
    Property<Ref<engine::Sprite>> spriteClear;
    Property<Ref<engine::Button>> btnAward;
    Property<Ref<engine::Scale9Sprite>> spriteDisEnable, spriteEnable;
    Property<Ref<engine::Layer>> layerDes;
    std::array<Ref<LCardViewSmallWithNum>, SLOTS> cardViews;

    void reloadData();
    void onEnter() override;
    mlib::MToolTipPlacement onPrepareShowToolTip(mlib::MControl* control) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onAwardTapped();
};

/// The daily spending: a threshold of cash to spend today, its rewards, and the time left in the day.
class LDailySpendView : public FromLayout<LDailySpendView, "DailySpendView.ccbi"> {
public:
    Property<Array<LOperationalActivity>> activities;
    Property<Ref<LUserActivity>> userAct;
    Property<Ref<engine::Sprite>> spriteTovrel;
    Property<Ref<engine::Layer>> viewBg;
    Property<Ref<engine::Label>> lblTime;
    /// The row, a child of the page.
    Property<Ref<LDailySpendCellView>> dailySpendCellCCB;

    void getOperationalActivities();
    void reloadData();
    void countDown();

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    unsigned replyEndTime = 0;
    unsigned recordEndTime = 0;
};
