#pragma once

#include "Classes/views/shop/ShopParts.h"
#include "mlib/c++/MEventDispatcher.h"

class MScrollView;

/// The banner of the shop's front page. It pages through the featured offers and sells the one in sight.
class LShopStickyView : public FromLayout<LShopStickyView, "ShopStickyView.ccbi">, public mlib::MEventDispatcher {
public:
    /// The player's balances may have changed.
    static constexpr const char* EVENT_SHOP_STICKY_COIN = "EVENT_SHOP_STICKY_COIN";

    Property<Array<LShopConfigSpec>> stickyData;
    Property<Ref<LShopConfigSpec>> currentShopSpec;

    /// Shows that offer, with pages for its two neighbours only.
    void reloadData(unsigned index);
    void autoPage();
    /// Also follows offers that start or end.
    void countDown();
    long getLeftTime() const;
    void setButtonsTappedStaus();

    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onPageChanged();
    void onItemBought(mlib::MEvent* event);
    void onPurchaseCompleted();

    void showOffers(Array<LShopConfigSpec> offers);
    void buildPagesAround(unsigned index);
    void showCurrentOffer();
    void restartAutoPaging();

    shop::PageDots spriteCards;
    shop::SaleClock clock;
    Ref<MScrollView> scrollView;
    Ref<engine::Node> placeholder;
    Ref<engine::Label> lblName;
    Ref<engine::Label> lblDesc;
    Ref<engine::Label> lblPrice;
    Ref<engine::Node> layerCoupon;
    Ref<engine::Button> btnBuy;
    Ref<engine::Button> btnOpen;

    unsigned curIndex = 0;
    int pageInWindow = 1;
};
