#pragma once

#include <array>

#include "Classes/views/activity/ActivityTierLists.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewSmallWithNum;

/// The total spending of the activities tab: every tier of the cash spent in the period, a row each, the total so far
/// and the time left. The list opens at the first tier not yet claimed.
class LTotalSpendingView : public FromLayout<LTotalSpendingView, "TheCumulativeView.ccbi", LActivityTierList> {
    const TierListRules& rules() const override;
};

/// A tier of the total spending for layouts that name it: titled with the total spent, and claimed from its
/// threshold. The page draws its own rows as the activity rows of the tab.
class LTotalSpendingCellView : public InLayout<LTotalSpendingCellView, engine::TableViewCell>,
                               public mlib::MEventDispatcher {
public:
    /// Posted on the row once the rewards of a claim have been shown.
    static constexpr const char* EVENT_ACTIVITY_SPEND_AWARD_TAPPED = "EVENT_ACTIVITY_SPEND_AWARD_TAPPED";
    static constexpr std::size_t SLOTS = 4;

    Property<Ref<LOperationalActivity>> act;
    Property<Ref<LUserActivity>> userAct;
    Property<Ref<engine::Label>> lblTitle, lblDes;
    Property<Ref<engine::Button>> btnAward;

    void reloadData();
    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onAwardTapped();

    Ref<engine::Scale9Sprite> spriteDisEnable, spriteEnable;
    std::array<Ref<LCardViewSmallWithNum>, SLOTS> cardViews;
};
