/*
 * Asks whether to buy energy at today's price and sends the purchase. The text is filled in once
 * the entrance transition has finished. Both buttons pass through close, which tells the listeners
 * before the popup goes. The price is read anew on confirming, and success is announced through
 * the client state, not through the prompt.
 */
#include "Classes/views/stages/LEnergyPromptView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LEnergyPromptView> LEnergyPromptViewLoader;

namespace {

constexpr float SUCCESS_SECONDS = 0.8f;

int nextPrice() {
    // The price is 0 while there is no daily info.
    const LUserDailyInfo* today = LMemory::SharedInstance()->dailyInfo();
    return today ? today->getEnergyPurchaseCost() : 0;
}

void announcePurchase() {
    LTextTooltipView::show(mlib::tr("购买成功！"), SUCCESS_SECONDS);
    LMemory::SharedInstance()->dispatchEvent(events::BUY_ENERGY_SUCCESS);
}

}  // namespace

LEnergyPromptView* LEnergyPromptView::show() {
    auto* prompt = createWithCCB(engine::winSize());
    mlib::MScreenManager::popupWithAnimation(prompt);
    return prompt;
}

void LEnergyPromptView::bind(engine::Bindings& layout) {
    layout.member("lblTitle", lblTitle);
    layout.member("lblText", lblText);
    layout.tap("onCancelTapped", this, &LEnergyPromptView::close);
    layout.tap("onConfirmTapped", this, &LEnergyPromptView::onConfirmTapped);
}

void LEnergyPromptView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LEnergyPromptView::setTitleVisible(bool visible) {
    lblTitle->setVisible(visible);
}

void LEnergyPromptView::reloadData() {
    lblText->setText(mlib::trf("是否确认花费 %u 金币购买120点体力？", nextPrice()));
}

void LEnergyPromptView::close() {
    dispatchEvent(EVENT_ENERGY_PROMPT_CLOSE);
    mlib::MScreenManager::closePopup(this);
}

void LEnergyPromptView::onConfirmTapped() {
    // The prompt closes whether or not the cash suffices. Nothing below touches a member, and the
    // success callback is a free function, so the reply can arrive after the prompt is gone.
    close();
    if (!lutils::check_cash(nextPrice())) return;
    auto* request = LMessageCenter::SharedInstance()->buyEnergy();
    request->onSuccess(announcePurchase);
    request->send();
}
