/*
 * Shows the price of one chest and of three of the same item and sends the chosen purchase to the
 * server. The prices are filled in when the opening transition ends. A tap then checks the cost,
 * sends the request and leaves the closing to a successful reply.
 */
#include "Classes/views/shop/LConfirmTreasureChests.h"

#include "Classes/audio/LAudio.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/views/shop/ShopParts.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::MScreenManager;

const LayoutLoader<LConfirmTreasureChests> LConfirmTreasureChestsLoader;

namespace {
constexpr float PRICE_GAP = 5;
}

void LConfirmTreasureChests::bind(engine::Bindings& layout) {
    layout.member("lblText", lblText);
    layout.member("lbOneCostTips", one.caption);
    layout.member("spriteOneCost", one.icon);
    layout.member("lblOneCost", one.price);
    layout.member("lbThreeCostTips", three.caption);
    layout.member("spriteThreeCost", three.icon);
    layout.member("lblThreeCost", three.price);
    layout.tap("onBuyOneTapped", [this] { buy(1); });
    layout.tap("onBuyThreeTapped", [this] { buy(3); });
    layout.tap("onCloseTapped", [this] { MScreenManager::closePopup(this); });
}

void LConfirmTreasureChests::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LConfirmTreasureChests::reloadData() {
    lblText->setFontSize(shop::PAPER_FONT_SIZE);
    lblText->setFillColor(shop::PAPER_INK);
    // Without an item both rows show 0 and buy does nothing. A cost of 80 gives 80 and 240.
    const long long price = item() ? item()->getRealCost() : 0;
    one.show(price);
    three.show(3 * price);
}

void LConfirmTreasureChests::PriceRow::show(long long sum) const {
    shop::showNumber(price, sum);
    lutils::arrange_nodes_Horizontal(caption, {{0, icon}, {PRICE_GAP, price}});
}

void LConfirmTreasureChests::buy(unsigned count) {
    if (!item()) return;
    LAudio::playEffect(AudioEffect_t::ReceiveAward);
    // If the check fails, no request is sent and the popup closes at once.
    if (!lutils::check_cost(item()->cost_type(), static_cast<int>(item()->getRealCost() * count)))
        return MScreenManager::closePopup(this);

    auto* request = LMessageCenter::SharedInstance()->buyItem(item()->item_id(), count, false, false);
    // The captured Ref keeps the view alive until the reply and past closePopup, so its item can
    // still be read for the announcement.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        MScreenManager::closePopup(self);
        shop::announcePurchase(self->item()->item_id(), reply.context());
    });
    request->send();
}
