/*
 * Draws one shop item as a row and starts its purchase. reloadData puts the button, lock text and
 * clock back to a plain state, then adds what the shelf and the currency call for. While the row
 * is on stage it listens to the client state for purchases and daily shop changes, and a
 * one-second tick runs its clock. A tap on the button passes the VIP and cost checks before it
 * branches into friendship draw, batch popup or plain purchase; a tap on the icon opens details.
 */
#include "Classes/views/shop/LShopItemCellView.h"

#include <algorithm>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuild.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserDailyShop.h"
#include "Classes/module/LUserGuildTech.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LGuildConfigSpec.h"
#include "Classes/specs/LGuildTechConfigSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/Details.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/Purchases.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shop/LPreviewTreasureChestsRewards.h"
#include "Classes/views/shop/ShopRules.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/TextFormat.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::MScreenManager;
using mlib::tr;
using mlib::trf;
using Item = LShopConfigSpec;

const LayoutLoader<LShopItemCellView> LShopItemCellViewLoader;

namespace {

constexpr int CONTENT_PRIORITY = 1;
constexpr float PRICE_Y_ALONE = 75;
constexpr float PRICE_Y_UNDER_FORMER = 55;
constexpr float BUTTON_MARGIN = 20;
/// The word is longer in Italian and Spanish.
constexpr float FREE_SIGN_SHIFT = 8;

LMemory* memory() {
    return LMemory::SharedInstance();
}

// Without a guild the level is 0, so a guild item with a guildLevel above 0 stays locked.
unsigned guildShopLevel() {
    return memory()->guild() ? memory()->guild()->shopLevel() : 0;
}

/// Whether the guild's shop strikes out a price in this currency even when the item has no former one.
bool showsGuildListPrice(unsigned costType) {
    return costType != Item::COST_FRIENDSHIP && costType != Item::COST_BADGE && costType != Item::COST_PEAK_BADGE;
}

// The item's own former cost comes first, so 120 gives "120". If that is 0, the guild shelf falls
// back to the raw cost for the currencies showsGuildListPrice admits. An empty result means there
// is no price to strike out, and showPrice then places the group at PRICE_Y_ALONE.
std::string formerPriceOf(const Item& item, unsigned shelf) {
    if (const unsigned former = item.getOriginCost()) return std::to_string(former);
    return shelf == Item::SHELF_GUILD && showsGuildListPrice(item.cost_type()) ? item.getRawCost() : "";
}

void showCardDetail(LSpecsBase* row) {
    if (row) lutils::popup_card_detail_view(screens::createCardDetail(LUserCard::create(row)));
}

}  // namespace

void LShopItemCellView::bind(engine::Bindings& layout) {
    prices.bind(layout, shop::PriceGroups::ALL_CURRENCIES);
    tag.bind(layout);
    clock.bind(layout);
    layout.member("layerHide", layerHide);
    layout.member("lblName", lblName);
    layout.member("lblDes", lblDes);
    layout.member("viewItem", viewItem);
    layout.member("btnBuy", btnBuy);
    layout.member("spriteEnable", spriteEnable);
    layout.member("layerContributionOrig", layerContributionOrig);
    layout.member("layerContributionReal", layerContributionReal);
    layout.member("lblGuildOpen", lblGuildOpen);
    layout.member("lblHasbuy", lblHasbuy);
    layout.member("spritePiece", spritePiece);
    layout.member("spriteFree", spriteFree);
    layout.tap("onBuyTapped", this, &LShopItemCellView::onBuyTapped);
}

void LShopItemCellView::onLoaded() {
    viewItem->btn()->isPlayEffect(true);
    MScreenManager::setTouchPriorityForAllChildren(this, CONTENT_PRIORITY);
    spritePiece->setVisible(false);
    if (const std::string& language = memory()->language(); language == "it-it" || language == "es-es")
        spriteFree->setPositionX(spriteFree->positionX() + FREE_SIGN_SHIFT);
    // Kept from the layout because showContributionPrice moves this layer to x 0 and later needs
    // the way back.
    contributionRealPos = layerContributionReal->position();
}

void LShopItemCellView::onEnter() {
    FromLayout::onEnter();
    // onExit does not remove this listener, so a row that enters again would otherwise handle one
    // tap twice.
    viewItem->removeEventListenerFor(this);
    viewItem->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LShopItemCellView::onDetailTapped);
    memory()->addEventListener(LMemory::EVENT_DAILY_SHOP_CHANGED, this, &LShopItemCellView::updateBtnStatus);
    memory()->addEventListener(events::ITEM_BOUGHT, this, &LShopItemCellView::onItemBought);
}

void LShopItemCellView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
    countDown();
    schedule(&LShopItemCellView::countDown, 1);
}

void LShopItemCellView::onExit() {
    // The client state is shared and can outlive the row, so both listeners from onEnter must be
    // taken off here.
    memory()->removeEventListenerFor(this);
    FromLayout::onExit();
}

void LShopItemCellView::item(LShopConfigSpec* newItem) {
    shownItem = newItem;
    if (shownItem) reloadData();
}

void LShopItemCellView::onItemBought(mlib::MEvent* event) {
    if (item() && item()->shelf() == Item::SHELF_GUILD && shop::boughtItem(event) == item()) reloadData();
}

// Drawing

void LShopItemCellView::reloadData() {
    layerHide->setVisible(item() != nullptr);
    if (!item()) return;
    viewItem->data(LReward::create(item()));
    // A row can be given another item, so these widgets start from a known state; the steps below
    // change them only in their own case.
    btnBuy->setVisible(true);
    spriteEnable->setVisible(true);
    lblGuildOpen->setVisible(false);
    clock.hide();

    if (shelf() == Item::SHELF_GUILD) {
        // The lock comes first: showGuildLimit reads the button's visibility and leaves the title
        // alone once it is hidden.
        showGuildLock();
        showGuildLimit();
    }
    const shop::PriceGroup* group = prices.showOnly(item()->cost_type());
    if (group && item()->cost_type() == Item::COST_CONTRIBUTION)
        showContributionPrice(*group);
    else if (group)
        showPrice(*group);
    showTexts();
    if (shop::isDailyShelf(shelf())) {
        showFreeSign(group);
        updateBtnStatus();
    }
    tag.showFor(*item());
}

bool LShopItemCellView::isFriendDraw() const {
    return item()->cost_type() == Item::COST_FRIENDSHIP && item()->is_batch();
}

// A friendship draw spends the player's points on several draws at once, and the count follows
// from the balance; for other items it is 1. The host profile must be loaded for a friendship
// draw.
unsigned LShopItemCellView::pieces() const {
    return isFriendDraw() ? shop::friendDrawCount(memory()->hostProfile()->friend_point(), item()->getRealCost()) : 1;
}

void LShopItemCellView::showGuildLock() {
    if (guildShopLevel() >= guildLevel()) return;
    lblGuildOpen->setVisible(true);
    lblGuildOpen->setText(trf("zu村商店 %u 级解锁", guildLevel()));
    lutils::setFontSizeByLength(lblGuildOpen, lblGuildOpen->parent()->width());
    btnBuy->setVisible(false);
}

void LShopItemCellView::showGuildLimit() {
    const auto* building = LGuildConfigSpec::getSpec(LGuildConfigSpec::SHOP, guildShopLevel());
    const LUserDailyShop* today = memory()->dailyShop();
    const unsigned limit = building ? building->getShopItemLimitCount(item()->item_id()) : 0;
    const unsigned bought = today ? today->getGuildShopItemBuyCount(item()->item_id()) : 0;
    // A limit of 0 means unlimited. With limit 5, 2 bought puts 3/5 in the title, and 5 bought
    // hides the button and shows lblHasbuy.
    const bool isSoldOut = limit != 0 && bought >= limit;
    lblHasbuy->setVisible(isSoldOut);
    if (isSoldOut) btnBuy->setVisible(false);
    if (!btnBuy->isVisible()) return;
    btnBuy->setTitle(limit == 0 ? tr("购买") : trf("购买（%u/%u）", limit - bought, limit));
    lutils::adjust_button_size(btnBuy, BUTTON_MARGIN);
}

void LShopItemCellView::showPrice(const shop::PriceGroup& group) {
    const std::string former = formerPriceOf(*item(), shelf());
    group.showFormer(former);
    if (item()->cost_type() != Item::COST_BRAVE_BADGE) group.stretchStrikeThrough();
    group.layer->setPositionY(former.empty() ? PRICE_Y_ALONE : PRICE_Y_UNDER_FORMER);
    // The price is for the whole tap: a cost of 20 with 5 pieces shows 100.
    shop::showNumber(group.price, 1ll * item()->getRealCost() * pieces());
}

void LShopItemCellView::showContributionPrice(const shop::PriceGroup& group) {
    if (shelf() != Item::SHELF_GUILD) return;
    group.showFormer(formerPriceOf(*item(), shelf()));
    group.stretchStrikeThrough();
    shop::showNumber(group.price, item()->getRealCost());

    const auto* discount = LUserGuildTech::getGuildTechConfigSpec(LGuildTechConfigSpec::SHOP_DISCOUNT);
    // A missing tech or level 0 means no discount: the original price is hidden and the real one
    // moves to x 0. Otherwise the real one returns to its place from the layout.
    const bool isDiscounted = discount && discount->level() != 0;
    layerContributionOrig->setVisible(isDiscounted);
    layerContributionReal->setPositionX(isDiscounted ? contributionRealPos.x : 0);
}

void LShopItemCellView::showTexts() {
    // The texts of a friendship draw name its count. They come from a table, so printf must never see them.
    const auto fill = [this](const std::string& text) {
        return isFriendDraw() ? mlib::format_text(text, pieces()) : text;
    };
    lblName->setText(fill(item()->name()));
    lblDes->setText(fill(item()->desc()));
}

// Runs after the price is drawn and sets visibility both ways, so a row that goes from a free item
// to a paid one shows its price again.
void LShopItemCellView::showFreeSign(const shop::PriceGroup* group) {
    const bool isFree = item()->getRealCost() == 0;
    spriteFree->setVisible(isFree);
    if (!group) return;
    group->price->setVisible(!isFree);
    group->icon->setVisible(!isFree);
}

void LShopItemCellView::updateBtnStatus() {
    // The daily shop event calls this directly, so the row may have no item or belong to another
    // kind of shelf.
    if (!item() || !shop::isDailyShelf(shelf())) return;
    const LUserDailyShop* today = memory()->dailyShop();
    const bool isBought = today && today->hasBuy(shelf(), item()->item_id());
    btnBuy->setVisible(!isBought);
    lblHasbuy->setVisible(isBought);
    if (shelf() != Item::SHELF_VIP) return;
    if (isBought)
        lblHasbuy->setText(tr("已售空"));
    else
        shop::showNumber(prices.find(Item::COST_CASH)->price, item()->getRealCost());
}

void LShopItemCellView::countDown() {
    clock.hide();
    if (!item()) return;
    if (shop::isDailyShelf(shelf()))
        countDownToRefresh();
    else if (shop::hasSaleWindow(*item()))
        countDownToSaleEnd();
}

void LShopItemCellView::countDownToRefresh() {
    const LUserDailyShop* today = memory()->dailyShop();
    // Time until a full day after the last update: an update 3,600 seconds ago leaves 82,800.
    // Without daily data it is 0, which disables the button.
    long left = today ? today->last_update_time_stamp() + LMemory::SECONDS_PER_DAY - memory()->serverTime() : 0;
    // A tm_year of 0 in both dates means no sale window. Otherwise the nearer end counts: 5 hours
    // to the refresh and 2 of sale left give 2.
    if (item()->getValidFrom()->tm_year != 0 || item()->getValidUntil()->tm_year != 0)
        left = std::min(left, shop::secondsOnSale(*item()));
    btnBuy->setEnabled(left > 0);
    if (left > 0) clock.show(lutils::get_full_count_down(static_cast<unsigned>(left)));
}

void LShopItemCellView::countDownToSaleEnd() {
    if (const long left = shop::secondsOnSale(*item()); left > 0) return clock.showSeconds(left);
    MScreenManager::closeAllPopups();
    memory()->dispatchEvent(EVENT_SHOP_CHEST_CHANGED);
}

// Taps

void LShopItemCellView::onBuyTapped() {
    if (!item()) return;
    if (shelf() == Item::SHELF_VIP && !memory()->isVip()) {
        LAlertView::ShowAlert(tr("只有VIP玩家才可以购买。"), "", tr("确定(Confirm)"), "");
        return;
    }
    const unsigned total = item()->getRealCost() * pieces();
    // For a batch item other than a friendship draw, pieces() is 1, so this checks the cost of a
    // single piece; the count is chosen in the popup.
    if (!lutils::check_cost(item()->cost_type(), static_cast<int>(total))) return;

    if (isFriendDraw())
        confirmFriendDraw(pieces(), total);
    else if (item()->is_batch())
        shop::openBatchPopup(item(), this, [this] { dispatchEvent(EVENT_SHOP_ITEMCELL_COIN); });
    else
        lutils::buy_item(item(), false);
}

void LShopItemCellView::confirmFriendDraw(unsigned count, unsigned total) {
    // The callbacks take copies of the id and count rather than the row, which may hold another
    // item or be gone when the answer or the reply arrives.
    LAlertView::confirm(trf("是否确认花费 %u 友情点抽卡 %u 次？", total, count), [itemId = item()->item_id(), count] {
        LAudio::playEffect(AudioEffect_t::ReceiveAward);
        auto* request = LMessageCenter::SharedInstance()->buyItem(itemId, count, false, false);
        request->onSuccess([itemId](LHttpResponse& reply) { shop::announcePurchase(itemId, reply.context()); });
        request->send();
    });
}

void LShopItemCellView::onDetailTapped() {
    if (!item()) return;
    if (shop::isChest(*item())) return openChestPreview();
    if (item()->richview_type() != 0) return;
    // The link yields a kind and an id: "m" looks up a card, "e" equipment, "p" a prop. Other
    // kinds open nothing, and neither does an id without a spec row.
    const auto [kind, id] = shop::detailLink(item()->related());
    if (kind == "m")
        showCardDetail(LMainSpec::getCardById(id));
    else if (kind == "e")
        showCardDetail(LEquipSpec::getEquipById(id));
    else if (kind == "p" && LPropSpec::getPropById(id))
        MScreenManager::popup(lutils::openCardDetailViewForProp(id));
}

void LShopItemCellView::openChestPreview() {
    // The row can itself be a popup and then closes along with the preview; otherwise isOpen is
    // false and nothing more closes.
    const auto closeOwnPopup = [this] {
        if (MScreenManager::isOpen(this)) MScreenManager::closePopup(this);
    };
    auto* preview = LPreviewTreasureChestsRewards::createWithCCB(engine::winSize());
    preview->parentDispatcher(this);
    preview->item(item());
    preview->addEventListener(LPreviewTreasureChestsRewards::EVENT_SHOP_REWARD_PREVIEW_CLOSED, closeOwnPopup, this);
    MScreenManager::popup(preview);
}
