/*
 * Pages through the featured offers with a scroll view that holds just the current offer and its
 * direct neighbours. Two positions are kept in step: curIndex counts in stickyData from 0, and
 * pageInWindow is the current offer's page in that small window, counted from 1. A swipe or the
 * autoPage timer moves the scroll view, onPageChanged turns the move into a new curIndex, and
 * reloadData builds the window anew around it. Meanwhile countDown fetches the offers each second
 * and starts over when they differ.
 */
#include "Classes/views/shop/LShopStickyView.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/utils/Arrays.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/shop/LShopStickyPageView.h"
#include "Classes/views/shop/ShopRules.h"
#include "engine/base/Log.h"
#include "mlib/ccext/MScrollView.h"

const LayoutLoader<LShopStickyView> LShopStickyViewLoader;

namespace {
constexpr float PAGE_SECONDS = 5;
}

void LShopStickyView::bind(engine::Bindings& layout) {
    spriteCards.bind(layout);
    clock.bind(layout);
    layout.member("scrollView", scrollView);
    layout.member("placeholder", placeholder);
    layout.member("lblName", lblName);
    layout.member("lblDesc", lblDesc);
    layout.member("lblPrice", lblPrice);
    layout.member("layerCoupon", layerCoupon);
    layout.member("btnBuy", btnBuy);
    layout.member("btnOpen", btnOpen);
    // Both taps read currentShopSpec when they happen, so they act on the offer then in sight.
    layout.tap("onBuyTapped", [this] { shop::buyWithCoupon(currentShopSpec()); });
    layout.tap("onOpenTapped", [this] { shop::buyOffer(currentShopSpec()); });
}

void LShopStickyView::onLoaded() {
    scrollView->addEventListener(MScrollView::EVENT_PAGE_CHANGED, this, &LShopStickyView::onPageChanged);
    scrollView->setViewSize(placeholder->contentSize());
    scrollView->setDirection(MScrollView::Direction::Horizontal);
    scrollView->setScroll(true);
    scrollView->setBounces(false);
    clock.lblLeftTime->enableStroke({0, 0, 0}, 2);
    clock.lblLeftTime->setAnchorPoint({1, 0});
    spriteCards.show(0, true);

    auto* memory = LMemory::SharedInstance();
    memory->addEventListener(events::ITEM_BOUGHT, this, &LShopStickyView::onItemBought);
    memory->addEventListener(LMemory::EVENT_IAP_COMPLETED, this, &LShopStickyView::onPurchaseCompleted);
}

void LShopStickyView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    showOffers(LShopConfigSpec::getStickyShops());
    engine::log::debug("--->%d", static_cast<int>(stickyData().size()));
    countDown();
    schedule(&LShopStickyView::countDown, 1);
}

void LShopStickyView::onExit() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    FromLayout::onExit();
}

void LShopStickyView::showOffers(Array<LShopConfigSpec> offers) {
    stickyData(offers);
    // An empty list hides the banner; countDown keeps comparing and shows it again once there are
    // offers.
    setVisible(!offers.empty());
    spriteCards.show(offers.size(), true);
    // Reset before reloadData, which lights the dot of curIndex as it stands on entry.
    curIndex = 0;
    reloadData(0);
    restartAutoPaging();
}

void LShopStickyView::reloadData(unsigned index) {
    currentShopSpec(stickyData().at(index));
    // Stops before buildPagesAround, where size() - 1 would wrap to a huge number for an empty
    // list.
    if (!currentShopSpec()) return;
    buildPagesAround(index);
    // The jump back from the last offer leaves that offer's dot lit until the slide has ended.
    spriteCards.light(curIndex);
    curIndex = index;
    showCurrentOffer();
}

void LShopStickyView::buildPagesAround(unsigned index) {
    // Of 5 offers, index 3 gets pages for 2, 3 and 4 and is page 2 of the window. Index 0 has no
    // left neighbour, so it gets pages for 0 and 1 and is page 1.
    const unsigned first = index == 0 ? 0 : index - 1;
    const unsigned last = std::min<size_t>(index + 1, stickyData().size() - 1);
    auto* pages = Layer::create({placeholder->width() * static_cast<float>(last - first + 1), placeholder->height()});
    for (unsigned offer = first; offer <= last; ++offer) {
        auto* page = LShopStickyPageView::createWithCCB(engine::winSize());
        page->shopSpec(stickyData()[offer]);
        page->setPosition(placeholder->width() * static_cast<float>(offer - first), 0);
        pages->addChild(page);
    }
    scrollView->setContainer(pages);
    pageInWindow = static_cast<int>(index - first) + 1;
    scrollView->switchPage(pageInWindow, false);
}

void LShopStickyView::showCurrentOffer() {
    const LShopConfigSpec* offer = currentShopSpec();
    lblName->setText(offer->name());
    lblDesc->setText(offer->desc());
    shop::showNumber(lblPrice, offer->getRealCost());
    setButtonsTappedStaus();
    clock.showSeconds(getLeftTime());
    layerCoupon->setVisible(shop::canUseCoupon(*offer, LConfig::sharedInstance()->idSilverCouponID()));
    shop::placeBesidePrice(layerCoupon, lblPrice);
}

void LShopStickyView::setButtonsTappedStaus() {
    const LUser* player = LMemory::SharedInstance()->hostProfile();
    const bool isWaiting = currentShopSpec() && player && player->getBagRewards(currentShopSpec()->item_id());
    btnOpen->setVisible(isWaiting);
    btnBuy->setVisible(!isWaiting);
}

long LShopStickyView::getLeftTime() const {
    return currentShopSpec() ? shop::secondsOnSale(*currentShopSpec()) : 0;
}

void LShopStickyView::countDown() {
    clock.hide();
    // A changed list starts again from its first offer; otherwise only the clock is updated.
    if (const auto offers = LShopConfigSpec::getStickyShops(); !lutils::isEqualToArray(offers, stickyData()))
        showOffers(offers);
    else if (currentShopSpec() && shop::hasSaleWindow(*currentShopSpec()))
        clock.showSeconds(getLeftTime());
}

void LShopStickyView::restartAutoPaging() {
    // Dropping the timer first gives the offer now in sight its full 5 seconds. A single offer has
    // nowhere to page to.
    unschedule(&LShopStickyView::autoPage);
    if (stickyData().size() > 1) schedule(&LShopStickyView::autoPage, PAGE_SECONDS);
}

void LShopStickyView::autoPage() {
    // A drag stops the timer so that it does not pull against the finger; onPageChanged starts it
    // again.
    if (scrollView->isDragging()) return unschedule(&LShopStickyView::autoPage);
    if (curIndex + 1 < stickyData().size()) return scrollView->switchPage(scrollView->getCurrentPage() + 1, true);
    // The first offer's page exists only beside the second's.
    reloadData(1);
    // Page 1 lies before pageInWindow, which is now 2, so onPageChanged lowers curIndex from 1 to
    // 0 and the first offer becomes current.
    scrollView->switchPage(1, true);
}

void LShopStickyView::onPageChanged() {
    const int page = scrollView->getCurrentPage();
    // The window reaches one offer to each side, so a move is a single step. At index 0 the
    // current page is already page 1, so curIndex is not lowered below zero.
    if (page > pageInWindow) ++curIndex;
    if (page < pageInWindow) --curIndex;
    reloadData(curIndex);
    restartAutoPaging();
}

void LShopStickyView::onItemBought(mlib::MEvent* event) {
    // Paging on would change currentShopSpec while the purchase is still being handled, and
    // offerMore below would get another offer.
    unschedule(&LShopStickyView::autoPage);
    if (shop::showPurchaseResult(event)) return;
    shop::offerMore(currentShopSpec(), this, [this] { dispatchEvent(EVENT_SHOP_STICKY_COIN); });
}

void LShopStickyView::onPurchaseCompleted() {
    dispatchEvent(EVENT_SHOP_STICKY_COIN);
    setButtonsTappedStaus();
    restartAutoPaging();
}
