/*
 * Draws one tier of an item sale and handles its two buttons. On entering the screen the row looks
 * up in the player's progress how many claims wait for its tier, and from that shows either the
 * claim button with the count or the button to the deposit shop. A successful claim shows the
 * rewards and then redraws the row from the same two properties, act and userAct.
 */
#include "Classes/views/activity/LActPropSaleCellView.h"

#include <algorithm>

#include "Classes/memory/Hubs.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LOperationalActivity.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserActivity.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/activity/RewardIcons.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LCardViewSmallWithNum.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "mlib/c++/MLocalizationManager.h"

const LayoutLoader<LActPropSaleCellView> LActPropSaleCellViewLoader;

namespace {

constexpr float AMOUNT_SCALE = 1.25f;
constexpr unsigned REWARDS_OBTAINED = 1;

// A number or a string is never empty here, not even 0, which lets propSaleClaims tell a stored
// count of 0 from an absent one.
bool isEmpty(const Json::Value& value) {
    return value.isNull() || ((value.isArray() || value.isObject()) && value.empty());
}

}  // namespace

unsigned propSaleClaims(unsigned expect, const Json::Value& context) {
    if (isEmpty(context) || !(context.isArray() || context.isObject())) return 0;
    const std::string key = std::to_string(expect);
    for (const Json::Value& element : context) {
        // The element is const, so looking up an absent key yields null and inserts nothing. For
        // tier 5, [{"7":2},{"5":3}] skips the first element and gives 3, while [{"5":0},{"5":3}]
        // stops at the first and gives 0. A count that does not convert, such as -1, also gives 0.
        if (!element.isObject() || isEmpty(element[key])) continue;
        return element[key].isConvertibleTo(Json::uintValue) ? element[key].asUInt() : 0;
    }
    return 0;
}

void LActPropSaleCellView::bind(engine::Bindings& layout) {
    layout.member("btnAward", btnAward);
    layout.member("btnBuy", btnBuy);
    layout.member("spriteEnable", spriteEnable);
    layout.member("spriteDisEnable", spriteDisEnable);
    layout.member("lblTitle", lblTitle);
    layout.member("lblDes", lblDes);
    layout.members("cardView", cardViews);
    layout.tap("onAwardTapped", this, &LActPropSaleCellView::onAwardTapped);
    layout.tap("onBuyTapped", this, &LActPropSaleCellView::onBuyTapped);
}

void LActPropSaleCellView::onLoaded() {
    activity_rows::prepareRewardIcons(cardViews, AMOUNT_SCALE, nullptr);
}

void LActPropSaleCellView::onEnter() {
    FromLayout::onEnter();
    reloadData();
}

void LActPropSaleCellView::reloadData() {
    // Both buttons go off first because the code below only turns one on; a redraw after a claim
    // would otherwise keep the earlier one.
    lblTitle()->setText("");
    btnAward()->setVisible(false);
    btnBuy()->setVisible(false);
    lblDes()->setVisible(false);
    // Four places; a tier with more rewards shows its first four.
    activity_rows::showRewards(cardViews, act() ? act()->rewards() : Array<LReward>());
    // A missing tier or missing progress counts as no claims, so such a row offers the purchase.
    const unsigned claims = act() && userAct() ? propSaleClaims(act()->expect(), userAct()->context()) : 0;
    if (claims != 0) {
        btnAward()->setVisible(true);
        btnAward()->setTitle(mlib::trf("领取（%u）", claims));
    } else {
        btnBuy()->setVisible(true);
    }
}

void LActPropSaleCellView::onAwardTapped() {
    if (!act()) return;
    auto* request = LMessageCenter::SharedInstance()->rcvActivityRewards(act()->type(), act()->expect());
    // The reply holds a reference to the row, which keeps it alive if the table lets go of it
    // before the server answers.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        LRewardsPreview::showRewardsPreview(REWARDS_OBTAINED, reply.contextArray<LComplexReward>());
        self->reloadData();
    });
    request->send();
}

void LActPropSaleCellView::onBuyTapped() {
    MainScene::showDepositShop(TAB_ACTIVITIES, ACTIVITY_IDX_TOTAL_DEPOSIT);
}
