#pragma once

#include "Classes/views/shop/ShopParts.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewSmall;

/// A row of a shop: one item with its price and its limits, and the button that buys it.
class LShopItemCellView : public FromLayout<LShopItemCellView, "ShopItemCellView.ccbi", engine::TableViewCell>,
                          public mlib::MEventDispatcher {
public:
    /// A batch was bought.
    static constexpr const char* EVENT_SHOP_ITEMCELL_COIN = "EVENT_SHOP_ITEMCELL_COIN";
    /// Posted on the client state, every second, once the item's sale has ended.
    static constexpr const char* EVENT_SHOP_CHEST_CHANGED = "event_shop_chest_changed";

    // Set these before the item.
    Property<unsigned> shelf{1};
    Property<unsigned> guildLevel;  ///< The level of the guild's shop that unlocks the item.

    LShopConfigSpec* item() const { return shownItem; }
    void item(LShopConfigSpec* newItem);
    void reloadData();
    /// Shows whether an item of a daily shop is sold out.
    void updateBtnStatus();
    void countDown();
    void onBuyTapped();

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onDetailTapped();
    void onItemBought(mlib::MEvent* event);

    bool isFriendDraw() const;
    /// How many pieces one tap buys.
    unsigned pieces() const;
    void showGuildLock();
    void showGuildLimit();
    void showPrice(const shop::PriceGroup& group);
    void showContributionPrice(const shop::PriceGroup& group);
    void showFreeSign(const shop::PriceGroup* group);
    void showTexts();
    void countDownToRefresh();
    void countDownToSaleEnd();
    void confirmFriendDraw(unsigned count, unsigned total);
    void openChestPreview();

    shop::PriceGroups prices;
    shop::SaleTag tag;
    shop::SaleClock clock;
    Ref<engine::Node> layerHide;
    Ref<engine::Label> lblName;
    Ref<engine::Label> lblDes;
    Ref<LCardViewSmall> viewItem;
    Ref<engine::Button> btnBuy;
    Ref<engine::Scale9Sprite> spriteEnable;
    Ref<engine::Node> layerContributionOrig;
    Ref<engine::Node> layerContributionReal;
    Ref<engine::Label> lblGuildOpen;
    Ref<engine::Label> lblHasbuy;
    Ref<engine::Sprite> spritePiece;
    Ref<engine::Sprite> spriteFree;

    Ref<LShopConfigSpec> shownItem;
    Point contributionRealPos;
};
