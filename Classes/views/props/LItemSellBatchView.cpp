/*
 * Lets the player choose how many props of a stack to sell, shows the price for that number and
 * sends the sale. The opener sets the stack and itself as infoBar; once the popup has entered, the
 * picker is set to the stack's amount. Each change in the picker leads to showPrice. After a
 * successful sale the popup waits for its message to end, tells the opener to refresh and closes.
 */
#include "Classes/views/props/LItemSellBatchView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/module/LUserProp.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/props/LPropInventoryDetailView.h"
#include "Classes/views/props/LPropViewSmall.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::tr;

const LayoutLoader<LItemSellBatchView> LItemSellBatchViewLoader;

namespace {

constexpr float PRICE_GAP = 5;
constexpr float SOLD_SECONDS = 0.8f;

}  // namespace

void LItemSellBatchView::bind(engine::Bindings& layout) {
    picker.bind(layout);
    layout.member("viewItem", viewItem);
    layout.member("lblName", lblName);
    layout.member("lblDes", lblDes);
    layout.member("spriteSliderBG", spriteSliderBG);
    layout.member("layerSell", layerSell);
    layout.member("lblPriceTitle", lblPriceTitle);
    layout.member("layerIcon", layerIcon);
    layout.member("iconCoin", iconCoin);
    layout.member("lblPrice", lblPrice);
    layout.member("btnSell", btnSell);
    layout.member("closeBtn", closeBtn);
    layout.tap("onSellTapped", this, &LItemSellBatchView::onSellTapped);
    layout.tap("onCloseTapped", [this] { mlib::MScreenManager::closePopup(this); });
}

void LItemSellBatchView::onLoaded() {
    // A changed amount redraws everything from the picker; a number being typed goes straight to
    // showPrice, without being read back from the picker.
    picker.load([this](unsigned) { reloadData(); }, [this](long long typed) { showPrice(typed); });
}

// A null stack leaves the old texts standing.
void LItemSellBatchView::items(LUserProp* newStack) {
    stack = newStack;
    if (stack) reloadData();
}

void LItemSellBatchView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    // The slider comes first, since reloadData prices the amount that the picker holds.
    resetSlider();
    viewItem->data(stack);
    reloadData();
}

void LItemSellBatchView::resetSlider() {
    // The amount is raised to 0 before the cast, as -1 would turn into 4294967295.
    picker.reset(stack ? static_cast<unsigned>(std::max(stack->amount(), 0)) : 0);
}

void LItemSellBatchView::reloadData() {
    const LPropSpec* spec = stack ? stack->getProp() : nullptr;
    if (!spec) return;
    lblName->setText(spec->name());
    lblDes->setText(spec->desc());
    showPrice(picker.amount());
}

void LItemSellBatchView::showPrice(long long amount) {
    const LPropSpec* spec = stack ? stack->getProp() : nullptr;
    // Multiplied in 64 bits: a price of 50000 for 99999 pieces is 4999950000, too much for a
    // 32-bit int.
    lblPrice->setText(std::to_string(spec ? static_cast<long long>(spec->price()) * amount : 0));
    adjustSell();
}

// Runs after each price change, because the width of the number shifts the centre of the row.
void LItemSellBatchView::adjustSell() {
    lutils::centre_row(layerSell, {lblPriceTitle, layerIcon, lblPrice}, PRICE_GAP);
}

void LItemSellBatchView::setButtonsEnabled(bool enabled) {
    btnSell->setEnabled(enabled);
    closeBtn->setEnabled(enabled);
}

void LItemSellBatchView::onSellTapped() {
    const unsigned amount = picker.amountToSend();
    if (!stack || amount == 0) return;
    LAudio::playEffect(AudioEffect_t::ReceiveAward);
    auto* request = LMessageCenter::SharedInstance()->sellProp(stack->propId(), static_cast<int>(amount));
    request->lock(btnSell.get());
    request->lock(closeBtn.get());
    // The Ref keeps the popup alive until the reply, and its copy in the delayed call until the
    // popup closes.
    request->onSuccess([self = Ref(this)] {
        // The popup closes by itself once the sale has been told.
        self->setButtonsEnabled(false);
        LTextTooltipView::show(tr("道具卖出成功。"), SOLD_SECONDS);
        using namespace engine::actions;
        // The wait is as long as the message stays up. The opener is held weakly and may be gone
        // by then, hence the check.
        self->runAction(sequence(delay(SOLD_SECONDS), call([self] {
                                     if (auto* opener = self->infoBar()) opener->dispatchEvent(events::REFRESH_PROPS);
                                     mlib::MScreenManager::closePopup(self);
                                 })));
    });
    request->send();
}
