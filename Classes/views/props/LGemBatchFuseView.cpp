/*
 * Lets the player choose how many times to fuse a gem, shows the cost and sends the request. The
 * cost per fusion is looked up on entering, and each change of the picker runs through showCost,
 * which updates the label and the cost held in LMemory. The fuse button checks that held cost
 * against the coins before sending. Success closes the popup and posts the count and name; failure
 * just closes it.
 */
#include "Classes/views/props/LGemBatchFuseView.h"

#include <algorithm>
#include <limits>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserProp.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LGemConfigSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/views/props/GemRules.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LGemBatchFuseView> LGemBatchFuseViewLoader;

namespace {

constexpr float COST_GAP = 5;
constexpr int FUSE_BATCH = 1;

LMemory* memory() {
    return LMemory::SharedInstance();
}

// Counts as 0 while there is no host profile.
int coins() {
    return memory()->hostProfile() ? memory()->hostProfile()->coin() : 0;
}

}  // namespace

void LGemBatchFuseView::bind(engine::Bindings& layout) {
    picker.bind(layout);
    layout.member("viewItem", viewItem);
    layout.member("lblName", lblName);
    layout.member("lblDes", lblDes);
    layout.member("layerCost", layerCost);
    layout.member("lblCostTitle", lblCostTitle);
    layout.member("layerIcon", layerIcon);
    layout.member("iconCoin", iconCoin);
    layout.member("lblCost", lblCost);
    layout.member("spriteSliderBG", spriteSliderBG);
    layout.tap("onBatchFuseTapped", this, &LGemBatchFuseView::onBatchFuseTapped);
    layout.tap("onCloseTapped", [this] { mlib::MScreenManager::closePopup(this); });
}

void LGemBatchFuseView::onLoaded() {
    // While the player types, just the cost follows, and a negative entry counts as 0.
    picker.load([this](unsigned) { reloadData(); }, [this](long long typed) { showCost(std::max(typed, 0ll)); });
}

void LGemBatchFuseView::onEnter() {
    FromLayout::onEnter();
    LPropSpec* gem = currentProp() ? currentProp()->getProp() : nullptr;
    const LGemConfigSpec* row = gems::configOf(gem);
    perFuse = row ? row->fuse_cost() : 0;
    // The cost of one fusion stands here until the picker sets an amount; the label takes it when
    // the transition ends.
    memory()->_cost(static_cast<unsigned>(std::max(perFuse, 0)));
    LPropSpec* next = gems::nextLevel(gem);
    // Without a next level the item stays empty, and reloadData then leaves the name and
    // description alone.
    viewItem->data(next ? LReward::create(LReward::Prop, next->prop_id(), LUserCard::create(next)) : nullptr);
}

void LGemBatchFuseView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    lblCost->setText(std::to_string(memory()->_cost()));
    resetSlider();
}

unsigned LGemBatchFuseView::highest() const {
    return gems::batchMaximum(coins(), perFuse, currentProp() ? currentProp()->amount() : 0);
}

void LGemBatchFuseView::resetSlider() {
    picker.reset(highest());
}

void LGemBatchFuseView::reloadData() {
    if (LReward* reward = viewItem->data()) {
        lblName->setVisible(true);
        lblName->setText(reward->getName());
        lblDes->setText(reward->getDes());
        // Placed after the name's text is set, since its height counts: a name at 100 and 24 high
        // puts the description at 76.
        lblDes->setPositionY(lblName->positionY() - lblName->height());
    }
    iconCoin->setVisible(true);
    // With 1000 coins and a cost of 300 this gives 3. A free fusion has no limit by coins, which
    // also avoids dividing by 0.
    coinLimit =
        perFuse > 0 ? static_cast<unsigned>(std::max(coins(), 0) / perFuse) : std::numeric_limits<unsigned>::max();
    showCost(picker.amount());
}

void LGemBatchFuseView::showCost(long long fuses) {
    // Capped before the cast, because a typed 5,000,000,000 would wrap to 705,032,704 in 32 bits.
    const long long cost = gems::fuseCost(perFuse, static_cast<unsigned>(std::min<long long>(fuses, 1'000'000)));
    lblCost->setText(std::to_string(cost));
    // The label shows the full cost, but the held one stops at the largest int, since
    // onBatchFuseTapped casts it back to int for check_coin.
    memory()->_cost(static_cast<unsigned>(std::clamp<long long>(cost, 0, std::numeric_limits<int>::max())));
    adjustCost();
}

void LGemBatchFuseView::adjustCost() {
    lutils::centre_row(layerCost, {lblCostTitle, layerIcon, lblCost}, COST_GAP);
}

void LGemBatchFuseView::onBatchFuseTapped() {
    // The typed amount is only taken within the range; with none to make nothing is sent.
    const unsigned count = picker.amountToSend();
    if (count == 0 || !currentProp()) return;
    // Sets the held cost to that of the count being sent, which can differ from what was last
    // typed.
    showCost(count);
    if (!lutils::check_coin(static_cast<int>(memory()->_cost()))) return;
    auto* request = LMessageCenter::SharedInstance()->fuse(currentProp(), FUSE_BATCH, count);
    // Copied now, so the result names the gem as it was when the request was made.
    const std::string name = lblName->text();
    // The counted reference keeps the view alive until the answer, and past the closing of the
    // popup, so it can still post the event. The result lives on the stack, so listeners must copy
    // what they need.
    request->onSuccess([self = Ref(this), count, name] {
        mlib::MScreenManager::closePopup(self);
        GemBatchFuseResult result{count, name};
        self->dispatchEvent(mlib::MEvent(EVENT_GEM_BATCH_FUSE, &result));
    });
    request->onAnyFailure([self = Ref(this)] { mlib::MScreenManager::closePopup(self); });
    request->send();
}
