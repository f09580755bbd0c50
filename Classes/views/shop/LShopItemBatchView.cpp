/*
 * Lets the player pick a count for one item, confirms the purchase and shows the rewards. The text
 * in editNum is the count that matters: the total and the request both read it. A move of the
 * slider stores the count in amount, and reloadData writes it into the field; typed text changes
 * the total at once and reaches the slider when editing ends. After a purchase succeeds, the
 * rewards are kept while a short delay runs, then the popup posts its event, closes and opens the
 * rewards preview.
 */
#include "Classes/views/shop/LShopItemBatchView.h"

#include <algorithm>

#include "Classes/audio/LAudio.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LReward.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "Classes/views/shop/ShopParts.h"
#include "Classes/views/shop/ShopRules.h"
#include "engine/controls/Slider.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::tr;
using Item = LShopConfigSpec;

const LayoutLoader<LShopItemBatchView> LShopItemBatchViewLoader;

namespace {

constexpr unsigned LARGEST_COUNT = 99;
constexpr float CLOSE_DELAY = 0.8f;
constexpr float COST_GAP = 5;
constexpr float AMOUNT_GAP = 10;

// Pairs a layout node with the currency it stands for. Entry n fills currencyIcons[n], so the
// table needs as many entries as that array; a currency missing here shows no icon.
constexpr std::pair<const char*, unsigned> CURRENCY_ICONS[] = {
    {"iconCoin", Item::COST_COIN},
    {"iconCash", Item::COST_CASH},
    {"iconBadge", Item::COST_BADGE},
    {"iconContribution", Item::COST_CONTRIBUTION},
    {"iconBravebadge", Item::COST_BRAVE_BADGE},
};

}  // namespace

void LShopItemBatchView::bind(engine::Bindings& layout) {
    for (size_t index = 0; index < currencyIcons.size(); ++index)
        layout.member(CURRENCY_ICONS[index].first, currencyIcons[index]);
    layout.member("viewItem", viewItem);
    layout.member("lblName", lblName);
    layout.member("lblDes", lblDes);
    layout.member("lblMin", lblMin);
    layout.member("lblMax", lblMax);
    layout.member("layerAmount", layerAmount);
    layout.member("lblAmountTitle", lblAmountTitle);
    layout.member("layerAmountInput", layerAmountInput);
    layout.member("editNum", editNum);
    layout.member("layerCost", layerCost);
    layout.member("lblCostTitle", lblCostTitle);
    layout.member("layerIcon", layerIcon);
    layout.member("lblPrice", lblPrice);
    layout.member("lblCash", lblCash);
    layout.member("layerProgressBar", layerProgressBar);
    layout.member("placeholderSlider", placeholderSlider);
    layout.member("btnBuy", btnBuy);
    layout.member("closeBtn", closeBtn);
    layout.tap("onBuyTapped", this, &LShopItemBatchView::onBuyTapped);
    layout.tap("onCloseTapped", [this] { mlib::MScreenManager::closePopup(this); });
}

void LShopItemBatchView::onLoaded() {
    // The slider is not part of the layout: it takes the placeholder's position, anchor and scale.
    slider = engine::Slider::create("slider_bg_clear.png", "pb_yellow.png", "pb_yellow_thumb.png");
    slider->setPosition(placeholderSlider->position());
    slider->setAnchorPoint(placeholderSlider->anchorPoint());
    slider->setScale(placeholderSlider->scale());
    slider->onValueChanged([this](float value) { onSliderChanged(value); }, "onSliderChanged");
    layerProgressBar->addChild(slider);
    adjustAmount();
}

void LShopItemBatchView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    if (!item) return;
    resetSlider();
    viewItem->data(LReward::create(item.get()));
    editNum->setInputMode(engine::EditBox::InputMode::Numeric);
    editNum->setDelegate(this);
    reloadData();
}

void LShopItemBatchView::items(LShopConfigSpec* newItem) {
    item = newItem;
    reloadData();
}

void LShopItemBatchView::resetSlider() {
    const unsigned maximum = shop::batchMaximum(shop::batchBalance(item->cost_type()), item->getRealCost());
    shop::showNumber(lblMin, 1);
    shop::showNumber(lblMax, maximum);
    slider->setMaximumValue(static_cast<float>(maximum));
    slider->setMinimumValue(1);
    // 0 lies below the range, so this asks for the smallest count.
    slider->setValue(0);
}

void LShopItemBatchView::onSliderChanged(float value) {
    // The cast drops the fraction: 3.7 on the slider counts as 3.
    amount = static_cast<unsigned>(value);
    reloadData();
}

void LShopItemBatchView::reloadData() {
    if (!item) return;
    for (size_t index = 0; index < currencyIcons.size(); ++index)
        currencyIcons[index]->setVisible(CURRENCY_ICONS[index].second == item->cost_type());
    // Exactly one of the two labels is visible, and adjustCost relies on that to choose which one
    // to lay out.
    lblCash->setVisible(item->cost_type() == Item::COST_CASH);
    lblPrice->setVisible(!lblCash->isVisible());
    lblName->setText(item->name());
    lblDes->setText(item->desc());
    // This must come before showTotal, which reads the count back from the field.
    editNum->setText(std::to_string(amount));
    showTotal();
}

unsigned LShopItemBatchView::typedCount() const {
    return mlib::value_from_string<unsigned>(editNum->text());
}

void LShopItemBatchView::showTotal() {
    // The leading 1ll makes the product a long long: 50,000 times 100,000 typed pieces gives
    // 5,000,000,000, which would not fit in 32 bits.
    const long long total = 1ll * item->getRealCost() * typedCount();
    shop::showNumber(lblPrice, total);
    shop::showNumber(lblCash, total);
    adjustCost();
}

void LShopItemBatchView::adjustCost() {
    engine::Label* total = lblPrice->isVisible() ? lblPrice : lblCash;
    lutils::centre_row(layerCost, {lblCostTitle, layerIcon, total}, COST_GAP);
}

void LShopItemBatchView::adjustAmount() {
    lutils::centre_row(layerAmount, {lblAmountTitle, layerAmountInput}, AMOUNT_GAP);
}

void LShopItemBatchView::editBoxEditingBegan(engine::EditBox*) {
    reloadData();
}

void LShopItemBatchView::editBoxTextChanged(engine::EditBox*, const std::string&) {
    // Only the total follows each keystroke. Moving the slider here would run reloadData and
    // overwrite the text being typed.
    showTotal();
}

// A typed 250 becomes 99 here; if the slider's maximum is 12, the count ends as 12.
void LShopItemBatchView::editBoxEditingEnded(engine::EditBox*) {
    // The slider keeps the count within what the player can pay for, and writes it back.
    slider->setValue(static_cast<float>(std::min(typedCount(), LARGEST_COUNT)));
}

void LShopItemBatchView::setButtonsEnabled(bool enabled) {
    btnBuy->setEnabled(enabled);
    closeBtn->setEnabled(enabled);
}

void LShopItemBatchView::onBuyTapped() {
    if (!item) return;
    // Both buttons stay off while the question is open. Any answer but BUTTON1 sends the purchase,
    // and the Ref keeps the popup alive until the answer arrives.
    setButtonsEnabled(false);
    const auto onAnswer = [self = Ref(this)](const std::string& button) {
        self->setButtonsEnabled(true);
        if (button != LAlertView::BUTTON1) self->sendPurchase();
    };
    LAlertView::ShowAlert(tr("是否确认此次购买？"), "", tr("取消"), tr("确定(Confirm)"), onAnswer);
}

// The sound plays when the request goes out, not when it succeeds. On success the buttons are
// turned off once more, so that no second purchase starts during CLOSE_DELAY.
void LShopItemBatchView::sendPurchase() {
    LAudio::playEffect(AudioEffect_t::ReceiveAward);
    auto* request = LMessageCenter::SharedInstance()->buyItem(item->item_id(), typedCount(), false, false);
    request->lock(btnBuy.get());
    request->lock(closeBtn.get());
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        // The popup closes by itself and shows what was bought.
        self->setButtonsEnabled(false);
        self->onBought(reply);
    });
    request->send();
}

void LShopItemBatchView::onBought(LHttpResponse& reply) {
    // The reply may hold a list or a single reward; a lone one is wrapped in a vector so that one
    // loop handles both.
    const auto goods = reply["rewards"];
    rewards = Array<LComplexReward>::create();
    for (auto entry : goods.isArray() ? goods.values() : std::vector{goods})
        rewards.add(LComplexReward::createWithJson(entry));
    scheduleOnce(&LShopItemBatchView::closeAndShowRewards, CLOSE_DELAY);
}

void LShopItemBatchView::closeAndShowRewards() {
    dispatchEvent(EVENT_SHOP_BATCH_COIN);
    mlib::MScreenManager::closePopup(this);
    LRewardsPreview::showRewardsPreview(LRewardsPreview::RECEIVED, rewards);
}
