#pragma once

#include "Classes/views/shop/ShopParts.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewMedium;
class LShopStickyPageView;

/// A limited offer with the card that it features: on the shop's front page, or as a row of the card shop.
class LShopStickySpecialView
    : public FromLayout<LShopStickySpecialView, "ShopStickySpecialView.ccbi", engine::TableViewCell>,
      public mlib::MEventDispatcher {
public:
    /// The player's balances may have changed.
    static constexpr const char* EVENT_SHOP_STICKY_SPECIAL_COIN = "EVENT_SHOP_STICKY_SPECIAL_COIN";
    /// Every second, once no special offer is left.
    static constexpr const char* EVENT_SHOP_STICKY_REFRESH = "EVENT_SHOP_STICKY_REFRESH";

    /// Only in the hub does the panel follow purchases and the end of its sale.
    enum Mode : int { MODE_NONE = -1, MODE_HUB = 0, MODE_LIST = 1 };

    // Set both before the panel enters the stage.
    Property<Ref<LShopConfigSpec>> currentShopSpec;
    Property<int> curMod{MODE_NONE};

    void reloadData();
    void countDown();
    long getLeftTime() const;
    /// The special offer that is on sale now, for the panel's mode.
    LShopConfigSpec* getData() const;
    void setButtonsTappedStaus();

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onBuyTapped();
    void onCardDetailTapped();
    void onItemBought(mlib::MEvent* event);
    void onPurchaseCompleted();

    void showPicture();
    void showFeaturedCard();
    void showTriesLeft();
    void moveOnToNextOffer();

    shop::SaleClock clock;
    Ref<engine::Node> layerNotEmpty;
    Ref<engine::Node> placeholder;
    Ref<LShopStickyPageView> viewStickyPage;
    Ref<LCardViewMedium> viewCard;
    Ref<engine::Sprite> cardName;
    Ref<engine::Label> lblDesc;
    Ref<engine::Label> lblPrice;
    Ref<engine::Node> layerCoupon;
    Ref<engine::Button> btnBuy;
    Ref<engine::Sprite> withTimes;
    Ref<engine::Node> times_node;
};
