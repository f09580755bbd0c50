/*
 * Draws one tier of a deposit, spending or purchase activity and handles its buttons. The row
 * hands the tier, the player's progress and the names it looked up to lookOfTier, which decides
 * title, state, progress text and offer without touching any view; reloadData then turns on the
 * matching parts. It also remembers which activity page the tier belongs to, and the buy buttons
 * pass that on when they open the deposit shop. Tier and progress must both be set before a
 * redraw, or the row hides itself.
 */
#include "Classes/views/activity/LActivityCellView.h"

#include <algorithm>

#include "Classes/memory/Hubs.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/ActivityType.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LOperationalActivity.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserActivity.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LIAPProductSpec.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/activity/RewardIcons.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LCardViewSmallWithNum.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "Classes/views/shop/ShopRules.h"
#include "engine/base/Boxed.h"
#include "mlib/c++/MLocalizationManager.h"

const LayoutLoader<LActivityCellView> LActivityCellViewLoader;
const LayoutLoader<LActFirstRechargeCellView> LActFirstRechargeCellViewLoader;

namespace {

constexpr float AMOUNT_SCALE = 10.0f / 9.0f;
constexpr unsigned REWARDS_OBTAINED = 1;
// The product flags that lead to screens of their own.
constexpr unsigned FLAG_VIP = 11;
constexpr unsigned FLAG_MONTH_CARD = 12;
constexpr unsigned FLAG_GROWTH_FUND = 13;
// Shelves of the shop, as bits.
constexpr unsigned SHELF_MALL = 1;
constexpr unsigned SHELF_CARDS = 8;
constexpr unsigned SHELF_ITEMS = 16;
constexpr unsigned SHELF_FRIEND_POINTS = 32;

/// The value whose member name reads as the target: a product flag or a shop item.
const Json::Value* entryFor(const Json::Value& context, unsigned target) {
    if (!context.isObject()) return nullptr;
    for (const std::string& name : context.getMemberNames()) {
        // The whole name has to be a number: for target 12, "12" and "012" match, but "12a" does
        // not, as parsing stops before its end. The first test turns away a name without digits,
        // which would otherwise read as 0. The pointer returned leads into the context and is good
        // only as long as that lives.
        char* end = nullptr;
        const unsigned long number = std::strtoul(name.c_str(), &end, 10);
        if (end != name.c_str() && *end == '\0' && number == target) return &context[name];
    }
    return nullptr;
}

// The sign is kept because package tiers store -1 for a claimed reward. An absent or unconvertible
// entry reads as 0, the same as nothing bought.
long signedEntry(const Json::Value& context, unsigned target) {
    const Json::Value* entry = entryFor(context, target);
    return entry && entry->isConvertibleTo(Json::intValue) ? entry->asInt() : 0;
}

bool contains(const std::vector<unsigned>& list, unsigned value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::string progressLine(unsigned progress, unsigned target) {
    return std::to_string(progress) + " / " + std::to_string(target);
}

}  // namespace

unsigned countIn(const Json::Value& context, const char* key) {
    // The object test comes first, since jsoncpp's member lookup expects an object. A missing key,
    // a negative number or text that is no number all count as 0 progress.
    if (!context.isObject() || context.empty() || !context.isMember(key)) return 0;
    return context[key].isConvertibleTo(Json::uintValue) ? context[key].asUInt() : 0;
}

// Works only from its arguments, so the same input always gives the same look. Names may be empty
// when no spec was found; the title is then left as it was.
TierLook lookOfTier(unsigned type, unsigned target, const Json::Value& context, const std::vector<unsigned>& received,
                    const std::string& productName, const std::string& itemName) {
    TierLook look;
    // Shared by the tiers that compare a running total with their target. With target 100 and a
    // total of 30, a spending tier stays open with "30 / 100" and no buy button, while a deposit
    // tier shows no progress and keeps its default offer.
    const auto byTotal = [&](const char* key, const char* title, bool showsProgress) {
        look.title = mlib::trf(title, target);
        const unsigned progress = countIn(context, key);
        // Claimed is tested before the total, because a claimed tier has usually reached its
        // target as well and would otherwise look claimable again.
        if (contains(received, target))
            look.state = TierState::Claimed;
        else if (progress >= target)
            look.state = TierState::Claimable;
        else if (showsProgress)
            look.progress = progressLine(progress, target);
        if (showsProgress) look.offer = TierLook::Nothing;
    };
    switch (type) {
        case ACTIVITY_FIRST_RECHARGE:
            look.backPage = ACTIVITY_IDX_FIRST_RECHARGE;
            look.title = mlib::tr("首充大礼包");
            // The target plays no part here: a context with any entry makes the gift claimable,
            // and any received entry makes it claimed.
            if (context.isObject() && !context.empty())
                look.state = received.empty() ? TierState::Claimable : TierState::Claimed;
            break;
        case ACTIVITY_TOTAL_DEPOSIT:
            look.backPage = ACTIVITY_IDX_TOTAL_DEPOSIT;
            byTotal("total_deposit", "累计充值 %u 金币", false);
            break;
        case ACTIVITY_DAILY_DEPOSIT:
            // Daily deposits lead back to the same page as continuous deposits.
            look.backPage = ACTIVITY_IDX_CONTINUOUS_DEPOSIT;
            byTotal("total_deposit", "今日充值 %u 金币", false);
            break;
        case ACTIVITY_CONTINUOUS_DEPOSIT: {
            look.backPage = ACTIVITY_IDX_CONTINUOUS_DEPOSIT;
            look.title = mlib::trf("连续 %u 天完成充值任务", target);
            look.offer = TierLook::Nothing;
            const unsigned days = countIn(context, "receive_days");
            // Any received entry marks this tier claimed, unlike in byTotal, which looks for the
            // target itself. With target 5 and 3 days, the tier stays open and shows "3 / 5".
            if (!received.empty())
                look.state = TierState::Claimed;
            else if (days >= target)
                look.state = TierState::Claimable;
            else
                look.progress = progressLine(days, target);
            break;
        }
        case ACTIVITY_DAILY_ACCUMULATIVE_DEPOSIT:
            look.backPage = ACTIVITY_IDX_DAILY_ACCUMULATIVE_DEPOSIT;
            byTotal("total_deposit", "今日累计充值%u金币", false);
            break;
        case ACTIVITY_FIRST_BUY_PACKAGE: {
            look.backPage = ACTIVITY_IDX_FIRST_BUY_PACKAGE;
            if (!productName.empty()) look.title = mlib::trf("购买%s", productName);
            look.offer = TierLook::BuyItem;
            // 1 means the reward waits and -1 that it was taken; with any other value the tier
            // stays open and offers the purchase.
            const long value = signedEntry(context, target);
            if (value == 1) look.state = TierState::Claimable;
            if (value == -1) look.state = TierState::Claimed;
            break;
        }
        case ACTIVITY_TOTAL_SPENDING:
            look.backPage = ACTIVITY_IDX_TOTAL_SPENDING;
            byTotal("total_spend", "累计消费 %u 金币", true);
            break;
        case ACTIVITY_ITEM_SALE: {
            look.backPage = ACTIVITY_IDX_ITEM_SALE;
            if (!itemName.empty()) look.title = mlib::trf("购买%s", itemName);
            look.offer = TierLook::BuyItem;
            const long count = signedEntry(context, target);
            // A count of 2 makes the tier claimable with two claims. There is no claimed state: at
            // 0 the tier is open again and the item can be bought once more.
            if (count > 0) {
                look.state = TierState::Claimable;
                look.claims = static_cast<unsigned>(count);
            }
            break;
        }
        case ACTIVITY_DAILY_ACCUMULATIVE_SPENDING:
            look.backPage = ACTIVITY_IDX_DAILY_ACCUMULATIVE_SPENDING;
            byTotal("total_spend", "今日累计消费 %u 金币", true);
            break;
        // An unknown type keeps the default look and names no page, so the row retains the page it
        // had before.
        default: break;
    }
    return look;
}

// The shelf is compared as a whole, not bit by bit: 16 leads to the items, but 24, which is cards
// and items together, falls to the mall like every other value.
unsigned shopKindOfShelf(unsigned shelf) {
    switch (shelf) {
        case SHELF_ITEMS: return SHOP_ITEMS;
        case SHELF_CARDS: return SHOP_CARDS;
        case SHELF_FRIEND_POINTS: return SHOP_FRIEND_POINTS;
        case SHELF_MALL:
        default: return SHOP_MALL;
    }
}

void LActivityCellView::bind(engine::Bindings& layout) {
    layout.member("btnAward", btnAward);
    layout.member("layerReceive", layerReceive);
    layout.member("lblReceive", lblReceive);
    layout.member("btnBuy", btnBuy);
    layout.member("btnBuyItem", btnBuyItem);
    layout.member("spriteDisEnable", spriteDisEnable);
    layout.member("spriteEnable", spriteEnable);
    layout.member("spriteClear", spriteClear);
    layout.member("lblTitle", lblTitle);
    layout.member("layerDes", layerDes);
    layout.member("lblDes", lblDes);
    layout.members("cardView", cardViews);
    layout.tap("onAwardTapped", this, &LActivityCellView::onAwardTapped);
    layout.tap("onBuyTapped", this, &LActivityCellView::onBuyTapped);
    layout.tap("onBuyItemTapped", this, &LActivityCellView::onBuyItemTapped);
}

void LActivityCellView::onLoaded() {
    activity_rows::prepareRewardIcons(cardViews, AMOUNT_SCALE, this);
    // Nothing from the layout may show before the first reloadData, as the layout has all parts in
    // place.
    hide();
}

void LActivityCellView::onEnter() {
    FromLayout::onEnter();
    reloadData();
}

// Only stores the tier; the row changes at the next reloadData, which entering the screen also
// triggers.
void LActivityCellView::act(LOperationalActivity* tier) {
    act_ = tier;
}

void LActivityCellView::userAct(LUserActivity* progress) {
    userAct_ = progress;
}

// Returns the row to a blank state. Since a row can be redrawn for another tier, a part that
// reloadData turns on must be turned off here, or it lingers from the tier before.
void LActivityCellView::hide() {
    for (engine::Node* part : std::initializer_list<engine::Node*>{spriteClear(), spriteDisEnable(), layerReceive(),
                                                                   btnBuy(), btnBuyItem(), layerDes()})
        part->setVisible(false);
    lblTitle()->setText("");
    for (auto& counted : cardViews) counted->setVisible(false);
}

void LActivityCellView::reloadData() {
    // The row is hidden as a whole without both halves of its data, and the next line brings it
    // back once they are there.
    if (!act_ || !userAct_) return setVisible(false);
    setVisible(true);
    hide();

    // Four places; a tier with more rewards shows its first four.
    activity_rows::showRewards(cardViews, act_->rewards());
    // Puts back the plain caption first, because an earlier tier may have left one with a count,
    // such as 领取（2）.
    lblReceive()->setText(mlib::tr("领取"));

    const unsigned type = userAct_->type();
    const unsigned target = act_->expect();
    std::string productName, itemName;
    // Only these two types are titled by what is bought, and for them the target is a product flag
    // or a shop item's id. The lookups stay out of lookOfTier so that it needs neither specs nor
    // memory.
    if (type == ACTIVITY_FIRST_BUY_PACKAGE) {
        if (auto* product = LIAPProductSpec::getProductByFlag(LMemory::SharedInstance()->getIAPChannel(), target))
            productName = product->name();
    }
    if (type == ACTIVITY_ITEM_SALE) {
        if (auto* item = LShopConfigSpec::getItemById(target)) itemName = item->name();
    }
    const TierLook look = lookOfTier(type, target, userAct_->context(), userAct_->received(), productName, itemName);
    if (look.backPage) backActivityIdx(*look.backPage);
    lblTitle()->setText(look.title);
    if (look.claims > 0) lblReceive()->setText(mlib::trf("领取（%u）", look.claims));

    // Progress and offer matter only while the tier is open; a claimable or claimed tier shows
    // neither, even if the look carries them.
    switch (look.state) {
        case TierState::Claimable: layerReceive()->setVisible(true); break;
        case TierState::Claimed:
            spriteDisEnable()->setVisible(true);
            spriteClear()->setVisible(true);
            break;
        case TierState::Open:
            if (!look.progress.empty()) {
                layerDes()->setVisible(true);
                lblDes()->setText(look.progress);
            }
            btnBuy()->setVisible(look.offer == TierLook::Deposit);
            btnBuyItem()->setVisible(look.offer == TierLook::BuyItem);
            break;
    }
}

void LActivityCellView::onAwardTapped() {
    if (!act_) return;
    auto* request = LMessageCenter::SharedInstance()->rcvActivityRewards(act_->type(), act_->expect());
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        auto* preview = LRewardsPreview::showRewardsPreview(REWARDS_OBTAINED, reply.contextArray<LComplexReward>());
        // The event goes out once: at once without a preview, otherwise when the preview closes.
        // The row does not redraw itself after a claim, so whoever listens has to reload. The
        // captured reference keeps the row alive until then.
        if (!preview) return self->dispatchEvent(EVENT_ACTIVITY_AWARD_TAPPED);
        preview->addEventListener(LRewardsPreview::EVENT_CLOSE,
                                  [self] { self->dispatchEvent(EVENT_ACTIVITY_AWARD_TAPPED); });
    });
    request->send();
}

void LActivityCellView::onBuyTapped() {
    // The page was noted by the last reloadData, so the button depends on the row having been
    // drawn for its current tier.
    MainScene::showDepositShop(TAB_ACTIVITIES, static_cast<int>(backActivityIdx()));
}

void LActivityCellView::onBuyItemTapped() {
    if (!act_ || !userAct_) return;
    const unsigned target = act_->expect();
    LMemory* memory = LMemory::SharedInstance();
    if (userAct_->type() == ACTIVITY_ITEM_SALE) {
        LShopConfigSpec* item = LShopConfigSpec::getItemById(target);
        if (!item) return;
        // Memory gets the item before the tab changes, so that it is already there when the shop
        // comes up.
        memory->activityBuyItem(target);
        MainScene::switchTab(TAB_SHOP, tabNumber(shopKindOfShelf(item->shelf())));
    } else if (userAct_->type() == ACTIVITY_FIRST_BUY_PACKAGE) {
        LIAPProductSpec* product = LIAPProductSpec::getProductByFlag(memory->getIAPChannel(), target);
        // The target of a package tier is itself a product flag, so it stands in when the channel
        // has no such product; a target of 12 still opens the month card page.
        const unsigned flag = product ? product->flag() : target;
        if (flag == FLAG_MONTH_CARD)
            return (void)MainScene::switchTab(TAB_ACTIVITIES, tabNumber(ACTIVITY_IDX_MONTH_CARD));
        if (flag == FLAG_VIP) return (void)MainScene::switchTab(TAB_VIP, tabNumber(0));
        if (flag == FLAG_GROWTH_FUND)
            return (void)MainScene::switchTab(TAB_ACTIVITIES, tabNumber(ACTIVITY_IDX_GROWTH_FUND));
        MainScene::showDepositShop(TAB_ACTIVITIES, static_cast<int>(backActivityIdx()));
        // Sent after the shop has been opened, so that a shop page which starts listening on
        // opening can receive it.
        memory->dispatchEvent(mlib::MEvent(events::SET_DEPOSIT_OFFSET, product));
    }
}

mlib::MToolTipPlacement LActivityCellView::onPrepareShowToolTip(mlib::MControl* control) {
    for (auto& counted : cardViews) {
        LCardViewSmall* icon = counted->viewCard();
        // The tooltip takes its scale from the card around the icon, not from the icon itself. A
        // control that is none of the row's icons falls through to the centre of the screen.
        if (icon != control) continue;
        const Size size = icon->tooltip() ? icon->tooltip()->contentSize() : Size{};
        return {mlib::MToolTipPosition::Left, size, counted->scaleX()};
    }
    return {mlib::MToolTipPosition::ScreenCenter, {}, 0};
}
