/*
 * Shows the tiers of an activity that rewards total spending. The page itself supplies just the
 * rules that describe its list, while a row draws one tier: its rewards, the amount spent, and
 * either progress, a claim button or a note that it was claimed. A row needs act and userAct
 * before it enters, since reloadData runs then and does nothing without them. A claim ends in
 * EVENT_ACTIVITY_SPEND_AWARD_TAPPED, sent once the received rewards have been shown.
 */
#include "Classes/views/missions/LTotalSpendingView.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/ActivityType.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LOperationalActivity.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserActivity.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/views/activity/LDailySpendView.h"
#include "Classes/views/activity/RewardIcons.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LCardViewSmallWithNum.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "mlib/c++/MLocalizationManager.h"

const LayoutLoader<LTotalSpendingView> LTotalSpendingViewLoader;
const LayoutLoader<LTotalSpendingCellView> LTotalSpendingCellViewLoader;

namespace {

constexpr float AMOUNT_SCALE = 1.0f / 0.85f;

unsigned spentIn(const Json::Value& context) {
    // The object test comes first because JsonCpp refuses a lookup by key on other types such as
    // arrays. A missing, negative or textual amount counts as 0.
    return context.isObject() && !context.empty() && context["total_spend"].isConvertibleTo(Json::uintValue)
               ? context["total_spend"].asUInt()
               : 0;
}

}  // namespace

const TierListRules& LTotalSpendingView::rules() const {
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const TierListRules rules{
        ACTIVITY_TOTAL_SPENDING, &LMemory::lastEnterTotalSpendingView, "已消费：%u", "total_spend", false, true};
    return rules;
}

// ---- The row for layouts ----

void LTotalSpendingCellView::bind(engine::Bindings& layout) {
    layout.member("btnAward", btnAward);
    layout.member("spriteDisEnable", spriteDisEnable);
    layout.member("spriteEnable", spriteEnable);
    layout.member("lblTitle", lblTitle);
    layout.member("lblDes", lblDes);
    layout.members("cardView", cardViews);
    layout.tap("onAwardTapped", this, &LTotalSpendingCellView::onAwardTapped);
}

void LTotalSpendingCellView::onLoaded() {
    for (auto& counted : cardViews) {
        LCardViewSmall* icon = counted->viewCard();
        icon->hideBGIfDataEmpty(true);
        icon->setBGVisible(false);
        // Multiplies the layout's own scale, so a label laid out at 0.85 ends at 1. This belongs
        // in onLoaded: in reloadData it would grow again with each call.
        counted->lblNum()->setScale(counted->lblNum()->scale() * AMOUNT_SCALE);
        icon->addEventListener(
            LCardViewSmall::EVENT_TAPPED, [icon] { LReward::showDetail(icon->data()); }, this);
    }
}

void LTotalSpendingCellView::onEnter() {
    InLayout::onEnter();
    reloadData();
}

void LTotalSpendingCellView::reloadData() {
    if (!act() || !userAct()) return;
    // The row goes back to blank first, because each state below only turns on what it needs; a
    // tier that was Claimable and is now Claimed would otherwise keep its button.
    lblTitle()->setText("");
    btnAward()->setVisible(false);
    lblDes()->setVisible(false);
    for (auto& counted : cardViews) counted->setVisible(false);

    // Four slots; a tier's further rewards are not shown.
    activity_rows::showRewards(cardViews, act()->rewards());
    lblTitle()->setText(mlib::trf("今日消费%u金币", spentIn(userAct()->context())));
    const SpendTierLook look = lookOfSpendTier(act()->expect(), userAct()->context(), userAct()->received());
    switch (look.state) {
        case SpendTierLook::Pending:
            lblDes()->setVisible(true);
            lblDes()->setText(look.progress);
            break;
        case SpendTierLook::Claimable: btnAward()->setVisible(true); break;
        case SpendTierLook::Claimed:
            lblDes()->setVisible(true);
            lblDes()->setText(mlib::tr("已领取"));
            break;
    }
}

void LTotalSpendingCellView::onAwardTapped() {
    if (!act()) return;
    // Type and expect together tell the server which tier is claimed.
    auto* request = LMessageCenter::SharedInstance()->rcvActivityRewards(act()->type(), act()->expect());
    // The row is held until the rewards have been shown, so that a row gone meanwhile is never touched.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        auto* preview =
            LRewardsPreview::showRewardsPreview(LRewardsPreview::RECEIVED, reply.contextArray<LComplexReward>());
        // With no preview there is no close event to wait for, so the row reports the claim at
        // once; listeners hear of it either way.
        if (!preview) return self->dispatchEvent(EVENT_ACTIVITY_SPEND_AWARD_TAPPED);
        preview->addEventListener(LRewardsPreview::EVENT_CLOSE,
                                  [self] { self->dispatchEvent(EVENT_ACTIVITY_SPEND_AWARD_TAPPED); });
    });
    request->send();
}
