// The shop's bars, stock and purchases. LShopViewRows.cpp has its list.

#include "Classes/views/shop/LShopView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserDailyShop.h"
#include "Classes/module/LUserGuildInfo.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/utils/Arrays.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/Guild.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LIconTooltipView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "Classes/views/shared/LSwitchTabParam.h"
#include "Classes/views/shared/LTabTop.h"
#include "Classes/views/shop/LShopRichView.h"
#include "Classes/views/shop/ShopParts.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MAnalysisManager.h"
#include "mlib/ccext/MControl.h"
#include "mlib/ccext/MScreenManager.h"

using shop::Panel;
using shop::showNumber;

const LayoutLoader<LShopView> LShopViewLoader;

namespace {

constexpr float WATCH_INTERVAL = 1;
// After a request for new stock, the first repeat waits 40 seconds and later ones 30, in place of
// the check each second.
constexpr float RETRY_DELAY = 40;
constexpr float RETRY_INTERVAL = 30;
constexpr float BOUGHT_NOTICE_SECONDS = 0.8f;
constexpr int VIP_SHOP_PAGE = 1;

/// In the order of shop::Panel.
constexpr const char* PANEL_NAMES[] = {"LayerCoinCash",    "LayerCash",       "LayerArenaCoin", "LayerGuild",
                                       "LayerFriendPoint", "LayerBraveArena", "LayerDreamland", "LayerPeakArena"};

LMemory* memory() {
    return LMemory::SharedInstance();
}

// Takes the refresh counter as a member pointer, so that four shops can share the lookup. Before
// the daily stock is loaded the counter is taken as 0.
unsigned refreshPrice(const LConfig::Numbers& prices, Property<unsigned> LUserDailyShop::*count) {
    const LUserDailyShop* stock = memory()->dailyShop();
    return shop::refreshPrice(prices, stock ? (stock->*count)() : 0);
}

void showPlainPurchase(const LShopConfigSpec& item, mlib::MEvent* event) {
    // A batch purchase gets no notice from here. Otherwise show_effect picks between a short text
    // and the full list of rewards that came with the event.
    if (item.is_batch()) return;
    if (item.show_effect() != 0)
        LTextTooltipView::show(mlib::tr("购买成功！"), BOUGHT_NOTICE_SECONDS);
    else
        LRewardsPreview::showRewardsPreview(LRewardsPreview::RECEIVED, event->contextArray<LComplexReward>());
}

}  // namespace

void LShopView::bind(engine::Bindings& layout) {
    // Names and panels are paired by position alone. A name out of order would put another shop's
    // layer in that slot, and dressFor would then show the wrong balance.
    for (size_t index = 0; index < panels.size(); ++index) layout.member(PANEL_NAMES[index], panels[index]);
    layout.member("lblTitle", lblTitle);
    layout.member("lblCoin", lblCoin);
    layout.member("lblGemCash", lblGemCash);
    layout.member("lblCash", lblCash);
    layout.member("lblArenaBadge", lblArenaBadge);
    layout.member("lblGuild", lblGuild);
    layout.member("lblFriendPoint", lblFriendPoint);
    layout.member("labelBraveBadge", labelBraveBadge);
    layout.member("lblPeakArenaBadge", lblPeakArenaBadge);
    layout.member("LayerDeposit", LayerDeposit);
    layout.member("tableViewContent", tableViewContent);
    layout.member("secondTab", secondTab);
    layout.member("tabTop", tabTop);
    layout.member("spriteDepositBg", spriteDepositBg);
    layout.member("btnBack", btnBack);
    layout.member("btnDeposit", btnDeposit);
    layout.tap("onBackTapped", this, &LShopView::onBackTapped);
    layout.tap("onDepositTapped", this, &LShopView::onDepositTapped);
    layout.tap("onRefreshTapped", this, &LShopView::onRefreshTapped);
    layout.tap("onArenaShopRefreshTapped", this, &LShopView::onArenaShopRefreshTapped);
    layout.tap("onDreamlandShopRefreshTapped", this, &LShopView::onDreamlandShopRefreshTapped);
    layout.tap("onPeakArenaShopRefreshTapped", this, &LShopView::onPeakArenaShopRefreshTapped);
}

void LShopView::onLoaded() {
    // The tooltip needs an MControl; if the layout has another kind of node there, the cast gives
    // null and the panel goes without.
    if (auto* guildPanel = cast<mlib::MControl>(panels[static_cast<size_t>(Panel::Guild)].get()))
        guildPanel->tooltip(lutils::get_guild_contribution_tips_view());

    tableView(engine::TableView::create(this, tableViewContent->contentSize()));
    tableView()->setIgnoresAnchorForPosition(false);
    tableView()->setAnchorPoint({0.5f, 0.5f});
    tableView()->setPosition(tableViewContent->contentCenter());
    tableView()->setFillOrder(engine::TableView::FillOrder::TopDown);
    tableViewContent->addChild(tableView());

    spriteDepositBg->setZOrder(-3);
    btnDeposit->setZOrder(-1);
    memory()->addEventListener(events::ITEM_BOUGHT, this, &LShopView::onItemBought);
    memory()->addEventListener(events::NETWORK_ERROR, this, &LShopView::onNetworkError);
}

unsigned LShopView::getShelfByFlag() const {
    // An unknown flag falls back to the main shelf. The same flag gets no title, panel or stock
    // from onEnterTransitionFinished, which skips a missing kind.
    const shop::Kind* kind = shop::kindOf(flag());
    return kind ? kind->shelf : LShopConfigSpec::SHELF_MAIN;
}

bool LShopView::isUseRichCellView() const {
    return getShelfByFlag() == LShopConfigSpec::SHELF_CARD;
}

void LShopView::setTitleVisible(bool visible) {
    if (lblTitle()) lblTitle()->setVisible(visible);
}

void LShopView::setBackButtonVisible(bool visible) {
    if (btnBack()) btnBack()->setVisible(visible);
}

void LShopView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    LayerDeposit()->setVisible(false);
    // Bars and stock are set before the reloadData at the end, which draws from them. Where the
    // stock waits for a reply, loadShopSwitches reloads a second time.
    if (const shop::Kind* kind = shop::kindOf(flag())) {
        dressFor(*kind);
        stockFor(*kind);
    }
    // The offset must be noted before the reload, as the table is still at the player's place
    // then. A finished purchase thus redraws the list without moving it.
    const auto reloadInPlace = [this] {
        updateForFixContentOffset();
        reloadData();
    };
    memory()->addEventListener(LMemory::EVENT_IAP_COMPLETED, reloadInPlace, this);
    restartWatch(WATCH_INTERVAL);
    reloadData();
}

void LShopView::onExit() {
    memory()->removeEventListenerFor(this);
    FromLayout::onExit();
}

void LShopView::dressFor(const shop::Kind& kind) {
    if (kind.title) lblTitle()->setText(mlib::tr(kind.title));
    // Exactly the panel of this kind is shown and the others are hidden, so nothing remains from
    // the layout's own settings.
    for (size_t index = 0; index < panels.size(); ++index)
        panels[index]->setVisible(static_cast<Panel>(index) == kind.panel);
    LayerDeposit()->setVisible(kind.offersDeposit());
    secondTab->setVisible(!kind.usesHostBars());
    tabTop->setVisible(!kind.usesHostBars());
}

void LShopView::stockFor(const shop::Kind& kind) {
    // The item shelf asks the server for its switches first and fills items in the reply. The
    // other shelves can be read at once, daily ones from the day's stock and the rest from the
    // sorted list.
    if (kind.shelf == LShopConfigSpec::SHELF_ITEM)
        loadShopSwitches();
    else if (shop::isDailyShelf(kind.shelf))
        items(LShopConfigSpec::getDailyShopItems(kind.shelf));
    else
        items(LShopConfigSpec::getItemsSorted(kind.shelf));
    if (isUseRichCellView()) caculateBlankCellSize();
}

void LShopView::loadShopSwitches() {
    auto* request = LMessageCenter::SharedInstance()->getShopSwitch();
    // The Ref keeps the view alive until the reply comes. The shelf is worked out again at that
    // moment, from the flag that the view has then.
    request->onSuccess([self = Ref(this)] {
        self->items(LShopConfigSpec::getItemsSorted(self->getShelfByFlag()));
        self->reloadData();
    });
    request->send();
}

void LShopView::restartWatch(float interval, float firstDelay) {
    // The running timer has to go first, since this is also how the interval changes between
    // watching and retrying.
    unschedule(&LShopView::checkOnSale);
    schedule(&LShopView::checkOnSale, interval, firstDelay);
}

void LShopView::checkOnSale() {
    const LUserDailyShop* stock = memory()->dailyShop();
    // The stock is due one full day after its last update, by server time: stock stamped 1000 is
    // renewed from 1000 + SECONDS_PER_DAY on. Without stock there is no stamp to count from, so
    // nothing is requested.
    if (!stock || memory()->serverTime() < stock->last_update_time_stamp() + LMemory::SECONDS_PER_DAY) return;
    // Slowed down before the request goes out, or the check would send another one each second
    // until the stamp changes. If no reply comes, this slower timer repeats the request; a
    // successful reply returns to the one-second watch.
    restartWatch(RETRY_INTERVAL, RETRY_DELAY);
    auto* request = LMessageCenter::SharedInstance()->loadDailyShop();
    request->onSuccess([self = Ref(this)] {
        // The player may have left the shop in the meantime. The view is then alive only through
        // the Ref, and must not start timers or close the popups of another screen.
        if (!self->isRunning()) return;
        self->restartWatch(WATCH_INTERVAL);
        // Open popups may refer to the old stock, so they are closed, except while a shop chest is
        // being bought.
        if (!memory()->isShopChestBuying()) mlib::MScreenManager::closeAllPopups();
        self->refreshOnSale();
    });
    request->send();
}

void LShopView::refreshOnSale() {
    // Shelves without daily stock go through the switch request, which sets the items and reloads
    // by itself.
    if (!shop::isDailyShelf(getShelfByFlag())) return loadShopSwitches();
    const auto onSale = LShopConfigSpec::getDailyShopItems(getShelfByFlag());
    // An empty or unchanged list leaves the table alone, so the player's place in it is kept.
    if (onSale.empty() || lutils::isEqualToArray(onSale, items())) return;
    items(onSale);
    reloadData();
}

void LShopView::showBalances() {
    const LUser* player = memory()->hostProfile();
    if (!player) return;
    showNumber(lblCoin, player->coin());
    showNumber(lblGemCash, player->cash());
    showNumber(lblCash, player->cash());
    // The contribution is held by the guild record rather than the player, and reads 0 without
    // one.
    showNumber(lblGuild, memory()->guildInfo() ? memory()->guildInfo()->contribution() : 0);
    showNumber(lblArenaBadge, player->badge());
    showNumber(lblFriendPoint, player->friend_point());
    showNumber(labelBraveBadge, player->brave_badge());
    showNumber(lblPeakArenaBadge, player->peak_badge());
}

void LShopView::changMoney() {
    showBalances();
    // The friendship draw sells as many cards as the points pay for.
    if (flag() == SHOP_FRIEND_POINTS) {
        // Both calls are needed in this order: the first notes the offset and sets the flag, the
        // second uses them up.
        updateForFixContentOffset();
        reloadData();
    }
    // The Dreamland balance has no label in showBalances, so its change is announced by an event
    // instead.
    if (flag() == SHOP_DREAMLAND) memory()->dispatchEvent(events::DREAMLAND_MOON_REFRESH);
}

void LShopView::reloadData() {
    showBalances();
    tableView()->reloadData();
    // A restored offset already holds the scroll to the wanted row; adding it again would run off the list.
    if (std::exchange(fixContentOffset, false))
        restoreOffset();
    else
        scrollToWantedRow();
}

void LShopView::updateForFixContentOffset() {
    // Good for one reload: reloadData clears the flag as it reads it, so a later plain reload goes
    // to the wanted row again.
    fixContentOffset = true;
    tableContentOffset(tableView()->contentOffset());
}

void LShopView::onItemBought(mlib::MEvent* event) {
    const LShopConfigSpec* item = shop::boughtItem(event);
    // The plain notice is for purchases that showPurchaseResult has not handled. The balances are
    // updated in either case, even when the event names no item.
    if (!shop::showPurchaseResult(event) && item) showPlainPurchase(*item, event);
    changMoney();
}

// The guide

bool LShopView::isGuiding() const {
    // Limited to the card shelf, because pointAtFirstOffer needs an LShopRichView row with its two
    // buttons.
    return isUseRichCellView() && !guide::isDone(NEWBIE_SHOP);
}

void LShopView::onTabShown() {
    if (!isGuiding()) return;
    MAnalysisManager::sharedInstance()->logEvent("flagShop.conversationID.kNewbieConverShopBuy");
    pointAtFirstOffer();
}

void LShopView::onNetworkError() {
    shop::askToRetry([self = Ref(this)] {
        // Asked again inside the callback, since the guide may have been finished before the
        // player chose to retry.
        if (self->isGuiding()) self->pointAtFirstOffer();
    });
}

void LShopView::pointAtFirstOffer() {
    // A special offer on sale takes row 0 and moves the first pack to row 1. The cast gives null
    // for another kind of row or a missing one, and the guide then shows nothing.
    auto* row = cast<LShopRichView>(tableView()->cellAt(LShopConfigSpec::getStickySpecialShops() ? 1 : 0));
    if (!row) return;
    // The list must not scroll while the conversation points at a button inside one of its rows.
    tableView()->setTouchEnabled(false);
    engine::Button* button = row->btnOpen()->isVisible() ? row->btnOpen() : row->btnBuy();
    LDialogView::showConversation(shop::GUIDE_BUY, button, row, true, button, true);
}

// Buttons

void LShopView::onBackTapped() {
    const shop::Kind* kind = shop::kindOf(flag());
    engine::Object* context = nullptr;
    // These shops hand userObject back as it came, the brave arena wraps it in a parameter object,
    // and the others return without a context.
    if (flag() == SHOP_MOUNT_STONE || flag() == SHOP_BREAKTHROUGH_STONE || flag() == SHOP_SKILL_PROP) {
        context = userObject();
    } else if (flag() == SHOP_BRAVE_ARENA) {
        auto* parameter = LSwitchTabParam::create();
        parameter->data(userObject());
        context = parameter;
    }
    MainScene::switchTab(kind ? kind->backTab : TAB_SHOP_ENTRY, context);
}

void LShopView::onDepositTapped() {
    if (flag() == SHOP_VIP)
        MainScene::showDepositShop(TAB_VIP, VIP_SHOP_PAGE);
    else if (flag() == SHOP_SKILL_PROP)
        MainScene::showDepositShop(TAB_SHOP_SKILL_PROP, SHOP_SKILL_PROP, userObject());
    else
        MainScene::showDepositShop(TAB_SHOP, static_cast<int>(flag()));
}

void LShopView::onRefreshTapped() {
    // The price is worked out at each tap from the current counter, so a second refresh on the
    // same day asks for the price that belongs to it.
    offerRefresh(
        {"是否花费 %u 试练勋章刷新商城物品？",
         refreshPrice(LConfig::sharedInstance()->braveArenaStoreCost(), &LUserDailyShop::brave_arena_refresh_count),
         lutils::check_brave_badge, &LMessageCenter::refreshBraveArenaStore});
}

void LShopView::onArenaShopRefreshTapped() {
    // check_badge takes a second argument, so a lambda fits it to the one-argument form that
    // canPay is called with.
    offerRefresh({"是否花费 %d 勋章刷新商店物品？",
                  refreshPrice(LConfig::sharedInstance()->arenaShopRefreshCost(), &LUserDailyShop::arena_refresh_count),
                  [](int price) { return lutils::check_badge(price, lutils::BADGE_ALERT_PLAIN); },
                  &LMessageCenter::refreshArenaShop});
}

void LShopView::onDreamlandShopRefreshTapped() {
    offerRefresh({"是否花费 %d 月之币刷新商店物品？",
                  refreshPrice(LConfig::sharedInstance()->moonShopCost(), &LUserDailyShop::dreamland_refresh_count),
                  lutils::check_moon, &LMessageCenter::refreshDreamlandShop});
}

void LShopView::onPeakArenaShopRefreshTapped() {
    offerRefresh(
        {"是否花费 %d 巅峰勋章刷新商店物品？",
         refreshPrice(LConfig::sharedInstance()->peakArenaShopRefreshCost(), &LUserDailyShop::peak_arena_refresh_count),
         lutils::check_peak_badge, &LMessageCenter::refreshPeakArenaShop});
}

void LShopView::offerRefresh(const Refresh& refresh) {
    // The question and the payment check use one price, fixed when the question was put. The
    // lambda copies refresh because the caller's temporary is gone by the time the player
    // confirms.
    LAlertView::confirm(mlib::trf(refresh.question, refresh.price), [self = Ref(this), refresh] {
        // Checked after the confirmation, so that the balance of that moment counts; if it is too
        // low, no request is made.
        if (!refresh.canPay(static_cast<int>(refresh.price))) return;
        auto* request = (LMessageCenter::SharedInstance()->*refresh.request)();
        request->onSuccess([self] {
            // The balances are updated first, then the new stock replaces the old list if the two
            // differ.
            self->changMoney();
            self->refreshOnSale();
        });
        request->send();
    });
}
