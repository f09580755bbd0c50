#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewSmall;
class LShopConfigSpec;
class LShopItemCellView;

/// A popup with one shop item: its icon, name, description and today's price, and a buy button that leaves the
/// purchase to the item's row of the shop.
class LItemDetailView : public FromLayout<LItemDetailView, "ItemDetailView.ccbi"> {
public:
    LShopConfigSpec* item() const { return item_; }
    /// Fills the view; null only lets the item go.
    void item(LShopConfigSpec* spec);
    /// The row that buys the item; the view keeps it while it is open.
    Property<Ref<LShopItemCellView>> viewShopItemCell;

    Property<Ref<LCardViewSmall>> viewCard;
    Property<Ref<engine::Label>> lblName, lblDesc, lblCost;
    Property<Ref<engine::Sprite>> iconCoin, iconCash, iconBadge, iconContribution;

private:
    void bind(engine::Bindings& layout) override;
    void onBuyTapped();

    Ref<LShopConfigSpec> item_;
};

/// The balance of what the arena's badge shop (shelf 2) or the guild shop (shelf 4) sells for, kept up to date.
class LInfoBarForShop : public FromLayout<LInfoBarForShop, "InfoBarForShop.ccbi">, public mlib::MEventDispatcher {
public:
    static constexpr int ARENA_SHELF = 2;
    static constexpr int GUILD_SHELF = 4;

    Property<int> shelf;
    Property<Ref<engine::Node>> nodeBadge, nodeContribution;
    Property<Ref<engine::Label>> lblBalance;
    Property<Ref<engine::LayerColor>> lblLayerColor;

    void reloadData();
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
};
