/*
 * Shows one limited offer with its card, price, coupon mark and remaining tries, and keeps a clock
 * on its sale. The owner sets currentShopSpec and curMod first; entering the stage then draws the
 * offer, and reloadData restarts the one-second countDown. In the hub, an ended sale makes
 * countDown look up the next offer and draw again, and purchase events reach the panel; in a list
 * the clock merely disappears. Leaving the stage drops the listeners and the timer.
 */
#include "Classes/views/shop/LShopStickySpecialView.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserShop.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/utils/Details.h"
#include "Classes/utils/Purchases.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shop/LShopStickyPageView.h"
#include "Classes/views/shop/ShopRules.h"
#include "mlib/ccext/MNodeUtils.h"

const LayoutLoader<LShopStickySpecialView> LShopStickySpecialViewLoader;

namespace {

/// The featured card is certain by this try.
constexpr int TRIES = 5;

bool holdsSageCoupon() {
    return shop::holdsProp(LConfig::sharedInstance()->idSageCoupon());
}

}  // namespace

void LShopStickySpecialView::bind(engine::Bindings& layout) {
    clock.bind(layout);
    layout.member("layerNotEmpty", layerNotEmpty);
    layout.member("placeholder", placeholder);
    layout.member("viewCard", viewCard);
    layout.member("cardName", cardName);
    layout.member("lblDesc", lblDesc);
    layout.member("lblPrice", lblPrice);
    layout.member("layerCoupon", layerCoupon);
    layout.member("btnBuy", btnBuy);
    layout.member("withTimes", withTimes);
    layout.member("times_node", times_node);
    layout.tap("onBuyTapped", this, &LShopStickySpecialView::onBuyTapped);
    layout.tap("onCardDetailTapped", this, &LShopStickySpecialView::onCardDetailTapped);
}

void LShopStickySpecialView::onLoaded() {
    clock.lblLeftTime->enableStroke({0, 0, 0}, 2);
    clock.lblLeftTime->setAnchorPoint({0, 0});
}

void LShopStickySpecialView::onEnter() {
    FromLayout::onEnter();
    // In a list the panel registers for nothing, so purchases redraw it only if its owner calls
    // reloadData.
    if (curMod() != MODE_HUB) return;
    auto* memory = LMemory::SharedInstance();
    memory->addEventListener(events::ITEM_BOUGHT, this, &LShopStickySpecialView::onItemBought);
    memory->addEventListener(LMemory::EVENT_IAP_COMPLETED, this, &LShopStickySpecialView::onPurchaseCompleted);
}

void LShopStickySpecialView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LShopStickySpecialView::onExit() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    unschedule(&LShopStickySpecialView::countDown);
    FromLayout::onExit();
}

void LShopStickySpecialView::reloadData() {
    const LShopConfigSpec* offer = currentShopSpec();
    layerNotEmpty->setVisible(offer != nullptr);
    if (!offer) return;
    showPicture();
    lblDesc->setText(offer->desc());
    shop::showNumber(lblPrice, offer->getRealCost());
    setButtonsTappedStaus();
    layerCoupon->setVisible(holdsSageCoupon());
    shop::placeBesidePrice(layerCoupon, lblPrice);
    showFeaturedCard();
    mlib::change_sprite_frame(cardName, offer->itemNameImage());
    showTriesLeft();

    // Every redraw passes here, so the old timer is dropped before a new one starts. The direct
    // call shows the clock without a second's wait. It comes last because it may find the sale
    // over and run reloadData again for the next offer.
    unschedule(&LShopStickySpecialView::countDown);
    schedule(&LShopStickySpecialView::countDown, 1);
    countDown();
}

void LShopStickySpecialView::showPicture() {
    // The page is built once and then reused. A new page draws itself when it enters the stage,
    // while one already there needs the explicit reload.
    if (viewStickyPage) {
        viewStickyPage->shopSpec(currentShopSpec());
        return viewStickyPage->reloadData();
    }
    viewStickyPage = LShopStickyPageView::createWithCCB(engine::winSize());
    viewStickyPage->setIgnoresAnchorForPosition(false);
    viewStickyPage->setAnchorPoint({0.5f, 0.5f});
    viewStickyPage->setPosition(placeholder->contentCenter());
    viewStickyPage->shopSpec(currentShopSpec());
    placeholder->addChild(viewStickyPage);
}

void LShopStickySpecialView::showFeaturedCard() {
    const std::string& related = currentShopSpec()->related();
    if (related.empty()) return viewCard->setVisible(false);
    LUserCard* card = shop::featuredCard(related);
    if (!card) return;
    viewCard->setVisible(true);
    viewCard->userCard(card);
    viewCard->layerFormPro()->setVisible(false);
}

void LShopStickySpecialView::showTriesLeft() {
    const LUserShop* record = LMemory::SharedInstance()->userShop();
    // The clamp keeps the picture's number within 0 to 5: after 2 tries 3 are left, which picks
    // with_times_3.png, and 7 tries still give 0. A player without a record has all 5.
    const int left = TRIES - std::clamp(record ? record->getTriedTimes() : 0, 0, TRIES);
    mlib::change_sprite_frame(withTimes, "with_times_" + std::to_string(left) + ".png");
    // Shrinks a picture that is too wide for its node: 300 in a node of 240 gives a scale of 0.8.
    // A narrower one is not enlarged.
    if (withTimes->width() > times_node->width()) withTimes->setScale(times_node->width() / withTimes->width());
}

void LShopStickySpecialView::setButtonsTappedStaus() {
    btnBuy->setVisible(true);
}

long LShopStickySpecialView::getLeftTime() const {
    return currentShopSpec() ? shop::secondsOnSale(*currentShopSpec()) : 0;
}

LShopConfigSpec* LShopStickySpecialView::getData() const {
    if (curMod() == MODE_HUB) return LShopConfigSpec::getStickySpecialShops();
    return curMod() == MODE_LIST ? LShopConfigSpec::getSpecialShops() : nullptr;
}

void LShopStickySpecialView::countDown() {
    // Hidden first, so that each path below that shows no time leaves the clock off. An offer
    // without a sale window stops at the next line and is never replaced for having run out.
    clock.hide();
    if (!currentShopSpec() || !shop::hasSaleWindow(*currentShopSpec())) return;
    if (const long left = getLeftTime(); left > 0)
        clock.showSeconds(left);
    else if (curMod() == MODE_HUB)
        moveOnToNextOffer();
}

void LShopStickySpecialView::moveOnToNextOffer() {
    LShopConfigSpec* next = getData();
    // The ended offer stays current, so countDown comes back here and posts the event again each
    // second until an offer turns up.
    if (!next) return dispatchEvent(EVENT_SHOP_STICKY_REFRESH);
    // This also ends the recursion: reloadData calls countDown, which would return here without
    // end if the same offer were drawn again.
    if (next == currentShopSpec()) return;
    currentShopSpec(next);
    reloadData();
}

void LShopStickySpecialView::onBuyTapped() {
    // The coupon is looked up again at the tap, as the player's props may have changed since
    // layerCoupon was drawn.
    if (currentShopSpec()) lutils::buy_item(currentShopSpec(), holdsSageCoupon());
}

void LShopStickySpecialView::onCardDetailTapped() {
    if (LUserCard* card = currentShopSpec() ? shop::featuredCard(currentShopSpec()->related()) : nullptr)
        lutils::popup_card_detail_view(screens::createCardDetail(card));
}

void LShopStickySpecialView::onItemBought(mlib::MEvent* event) {
    // A true result means that the purchase has been dealt with, so no further offer is made.
    if (shop::showPurchaseResult(event)) return;
    shop::offerMore(currentShopSpec(), this, [this] { dispatchEvent(EVENT_SHOP_STICKY_SPECIAL_COIN); });
}

void LShopStickySpecialView::onPurchaseCompleted() {
    dispatchEvent(EVENT_SHOP_STICKY_SPECIAL_COIN);
    reloadData();
}
