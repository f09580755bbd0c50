#pragma once

#include <array>
#include <vector>

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "Classes/views/shop/ShopRules.h"
#include "engine/controls/TableView.h"

namespace mlib {
class MControl;
class MEvent;
}  // namespace mlib
class LHttpRequest;
class LMessageCenter;
class LTabTopWithBG;

/// The screen behind every shop, as a tab or inside another screen's layout: `<LShopView name="shopView"/>`. Its host
/// sets `flag` before it enters the stage. Under the title bar lies a strip of balances, `@tabStrip` high, then the
/// list.
class LShopView : public FromLayout<LShopView, "ShopView.ccbi">,
                  public LMainSceneTab,
                  public engine::TableViewDataSource {
public:
    Property<unsigned> flag;  ///< A ShopViewFlag.
    /// Null until the shop knows its goods.
    Property<Array<LShopConfigSpec>> items;
    Property<Point> tableContentOffset;

    Property<Ref<engine::Label>> lblTitle;
    Property<Ref<engine::Button>> btnBack;
    Property<Ref<engine::Layer>> LayerDeposit;
    Property<Ref<engine::TableView>> tableView;

    unsigned getShelfByFlag() const;
    bool isUseRichCellView() const;
    void setTitleVisible(bool visible);
    void setBackButtonVisible(bool visible);

    void reloadData() override;
    /// Takes the goods that are on sale now.
    void refreshOnSale();
    /// Asks for the new day's stock when it is due.
    void checkOnSale();
    void changMoney();
    /// Makes the next reload stay where the list is.
    void updateForFixContentOffset();

    void onTabShown() override;
    void onEnterTransitionFinished() override;
    void onExit() override;
    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSizeAt(engine::TableView* table, size_t index) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;

private:
    /// What one of the daily shops asks for new goods.
    struct Refresh {
        const char* question;
        unsigned price;
        bool (*canPay)(int price);
        LHttpRequest* (LMessageCenter::*request)();
    };

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onBackTapped();
    void onDepositTapped();
    void onRefreshTapped();
    void onArenaShopRefreshTapped();
    void onDreamlandShopRefreshTapped();
    void onPeakArenaShopRefreshTapped();
    void offerRefresh(const Refresh& refresh);

    void dressFor(const shop::Kind& kind);
    void stockFor(const shop::Kind& kind);
    void loadShopSwitches();
    void restartWatch(float interval, float firstDelay = 0);
    void showBalances();
    void onItemBought(mlib::MEvent* event);
    void onNetworkError();
    bool isGuiding() const;
    void pointAtFirstOffer();

    // LShopViewRows.cpp
    void caculateBlankCellSize();
    bool isSpecialRow(size_t index) const;
    engine::TableViewCell* specialRow(LShopConfigSpec* item);
    engine::TableViewCell* offerRow(LShopConfigSpec* item);
    engine::TableViewCell* itemRow(LShopConfigSpec* item);
    float rowHeight(size_t index);
    void scrollBy(float distance);
    void restoreOffset();
    void scrollToWantedRow();
    void scrollToActivityItem();
    void scrollToProp(unsigned propId);
    void scrollToCouponOffer();

    std::array<Ref<engine::Layer>, static_cast<size_t>(shop::Panel::Count)> panels;
    Ref<engine::Label> lblCoin;
    Ref<engine::Label> lblGemCash;
    Ref<engine::Label> lblCash;
    Ref<engine::Label> lblArenaBadge;
    Ref<engine::Label> lblGuild;
    Ref<engine::Label> lblFriendPoint;
    Ref<engine::Label> labelBraveBadge;
    Ref<engine::Label> lblPeakArenaBadge;
    Ref<engine::Layer> tableViewContent;
    Ref<engine::Layer> secondTab;
    Ref<LTabTopWithBG> tabTop;
    Ref<engine::Scale9Sprite> spriteDepositBg;
    Ref<engine::Button> btnDeposit;

    Size blankCellSize;
    bool fixContentOffset = false;
};
