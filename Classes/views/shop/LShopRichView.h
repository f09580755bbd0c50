#pragma once

#include "Classes/views/shop/ShopParts.h"
#include "engine/controls/TableView.h"

class LCardViewMedium;
class LUserCard;

/// A row of the card shop: a pack with its price, and a card that shows in turn what the pack may hold.
class LShopRichView : public FromLayout<LShopRichView, "ShopRichView.ccbi", engine::TableViewCell> {
public:
    /// Drawn when the row next enters the stage; null leaves the row empty.
    Property<Ref<LShopConfigSpec>> shopSpec;
    Property<Ref<engine::Button>> btnBuy;
    /// Takes the place of `btnBuy` while a bought pack waits to be opened.
    Property<Ref<engine::Button>> btnOpen;

    void reloadData();
    void countDown();
    void BuyExcute();

    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    void showPrice();
    void showCoupon();
    void richEffect();
    engine::Action* cardCycle(float summonSeconds, const shop::Effect& flash);
    void showNextRelate();
    void clearEffIfNeed();

    shop::PriceGroups prices;
    shop::SaleTag tag;
    Ref<engine::Node> layerNotEmpty;
    Ref<engine::Node> layerItem;
    Ref<LCardViewMedium> viewItem;
    Ref<engine::Label> lblName;
    Ref<engine::Label> lblDesc;
    Ref<engine::Node> layerCountDown;
    Ref<engine::Label> lblLeftTime;
    Ref<engine::Node> layerCoupon;
    Ref<engine::Sprite> iconSilverCoupon;
    Ref<engine::Sprite> iconGoldCoupon;

    Array<LUserCard> relates;
    size_t relateIndex = 0;
    float itemScale = 1;
};
