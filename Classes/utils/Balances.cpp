/*
 * Answers whether the player can pay a price, and on most failures tells them what is short.
 * Balances kept on the user profile go through playerHas, stones and coupons are counted as props
 * through holdsProp, and guild contribution comes from the member's guild record. A check returns
 * true without showing anything; otherwise it opens its prompt or alert and returns false.
 * check_cost sends a shop's cost type to the matching check. Nothing here deducts anything, so a
 * true answer reserves no funds.
 */
#include "Classes/utils/Balances.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserGuildInfo.h"
#include "Classes/module/LUserProp.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/utils/Tabs.h"
#include "mlib/c++/MLocalizationManager.h"

namespace lutils {
namespace {

using mlib::tr;

/// The price is read in the balance's type, so a negative one never passes for an unsigned currency.
template <class T>
bool playerHas(Property<T> LUser::*balance, std::type_identity_t<T> price) {
    // With no host profile the answer is false, so the caller reports a shortage. T is deduced
    // from the member pointer alone, which makes the price convert: against an unsigned balance,
    // -1 becomes 4294967295 and fails.
    const LUser* player = LMemory::SharedInstance()->hostProfile();
    return player && (player->*balance)() >= price;
}

bool holdsProp(unsigned propId, int count) {
    return LMemory::SharedInstance()->getProp(propId)->amount() >= count;
}

/// An alert whose second button leads to where the currency is earned.
void offerWayTo(MainTab tab, const std::string& text, const std::string& title, const std::string& goButton) {
    // The tab is captured by value because the handler can run after this function has returned.
    // The close button gets no handler.
    screens::showAlert({
        .text = text,
        .title = title,
        .button1 = tr("关闭"),
        .button2 = goButton,
        .onButton2 = [tab] { screens::switchTab(tab); },
    });
}

// An empty list supports no item, so the matching coupon is then refused for everything.
bool lists(const LConfig::Numbers& itemIds, unsigned itemId) {
    return std::find(itemIds.begin(), itemIds.end(), itemId) != itemIds.end();
}

}  // namespace

bool check_coin(int price) {
    if (playerHas(&LUser::coin, price)) return true;
    screens::showCoinPrompt();
    return false;
}

bool check_cash(int price) {
    if (playerHas(&LUser::cash, price)) return true;
    screens::showCashPrompt();
    return false;
}

// The two alert kinds exclude each other, and a number that is neither leaves the failure silent.
// Such a caller has to tell the player itself.
bool check_badge(int price, int alert) {
    if (playerHas(&LUser::badge, price)) return true;
    const std::string text = tr("勋章不足，您可以通过挑战获得勋章。");
    const std::string title = tr("勋章不足");
    if (alert == BADGE_ALERT_OFFERS_ARENA) offerWayTo(TAB_ARENA, text, title, tr("去挑战"));
    if (alert == BADGE_ALERT_PLAIN) screens::showAlert({.text = text, .title = title, .button1 = tr("确定")});
    return false;
}

bool check_contribution(int price, bool showAlert) {
    const LUserGuildInfo* member = LMemory::SharedInstance()->guildInfo();
    // The cast has the same effect as the conversion in playerHas: a negative price turns into a
    // huge one and fails. A player without a guild record fails too, and gets the same alert as
    // one who has donated too little.
    if (member && member->contribution() >= static_cast<unsigned>(price)) return true;
    if (showAlert)
        offerWayTo(TAB_GUILD_DONATE, tr("zu村贡献不足。你可以通过捐献获得zu村贡献。"), tr("zu村贡献不足。"),
                   tr("捐献"));
    return false;
}

// With showAlert false the refusal is silent, and the message is up to the caller.
bool check_renown(unsigned price, bool showAlert) {
    if (playerHas(&LUser::renown, price)) return true;
    if (showAlert) {
        screens::showAlert({.text = tr("声望不足。在圣地击败Gorrath，可以获得大量声望。"),
                            .title = tr("声望不足"),
                            .button1 = tr("确定(OK)")});
    }
    return false;
}

bool check_friendship_point(int price) {
    if (playerHas(&LUser::friend_point, price)) return true;
    screens::showAlert(
        {.text = tr("友情点不足。你可以在历练中与好友组队，获得更多的友情点。"), .button1 = tr("确定(OK)")});
    return false;
}

bool check_ticket(int price) {
    // Transfer stones are a prop and not a field of the profile, so the configured prop id is
    // looked up and its amount compared.
    if (holdsProp(LConfig::sharedInstance()->idPropFairylandTransferStoneID(), price)) return true;
    screens::showAlert(
        {.text = tr("传送石数量不足，您可以通过五牌对决或每日登陆奖励获取更多传送石。"), .button1 = tr("确定(OK)")});
    return false;
}

bool check_brave_badge(int price) {
    if (playerHas(&LUser::brave_badge, price)) return true;
    screens::showAlert({.text = tr("试练勋章不足，您可以通过生存试练获得试练勋章。"),
                        .title = tr("试练勋章不足"),
                        .button1 = tr("确定")});
    return false;
}

bool check_moon(int price) {
    if (playerHas(&LUser::moon, price)) return true;
    screens::showAlert(
        {.text = tr("月之币不足，您可以通过幻境获得月之币"), .title = tr("月之币不足"), .button1 = tr("确定")});
    return false;
}

bool check_peak_badge(int price) {
    if (playerHas(&LUser::peak_badge, price)) return true;
    screens::showAlert({.text = tr("巅峰勋章不足。巅峰竞技排名越高，每天获得的巅峰勋章就越多。"),
                        .title = tr("巅峰徽章不足"),
                        .button1 = tr("确定")});
    return false;
}

// The badge and contribution checks take an alert argument, and it is fixed here so that a refused
// purchase is explained. Renown has no case, so a renown price must go to check_renown directly.
bool check_cost(unsigned costType, int price) {
    switch (costType) {
        case LShopConfigSpec::COST_CASH: return check_cash(price);
        case LShopConfigSpec::COST_COIN: return check_coin(price);
        case LShopConfigSpec::COST_FRIENDSHIP: return check_friendship_point(price);
        case LShopConfigSpec::COST_BADGE: return check_badge(price, BADGE_ALERT_OFFERS_ARENA);
        case LShopConfigSpec::COST_CONTRIBUTION: return check_contribution(price, true);
        case LShopConfigSpec::COST_BRAVE_BADGE: return check_brave_badge(price);
        case LShopConfigSpec::COST_MOON: return check_moon(price);
        case LShopConfigSpec::COST_PEAK_BADGE: return check_peak_badge(price);
        case LShopConfigSpec::COST_TICKET: return check_ticket(price);
        default: return true;
    }
}

// Gold is tried before silver, and naming one coupon rules out the other. With couponId 0, an item
// on both lists and a count of 2, a player with 1 gold and 2 silver fails the first test and
// passes the second. The two kinds are not added together: 1 gold and 1 silver do not cover a
// count of 2.
bool check_coupon(unsigned itemId, int count, unsigned couponId) {
    const auto* config = LConfig::sharedInstance();
    const unsigned gold = config->idGoldCouponID();
    const unsigned silver = config->idSilverCouponID();
    if (couponId != silver && lists(config->supportGoldCouponItems(), itemId) && holdsProp(gold, count)) return true;
    return couponId != gold && lists(config->supportSilverCouponItems(), itemId) && holdsProp(silver, count);
}

bool check_sage(const LShopConfigSpec* item) {
    // Either mark is enough.
    return item->richview_type() == LShopConfigSpec::RICHVIEW_SPECIAL ||
           item->sticky_type() == LShopConfigSpec::STICKY_SPECIAL;
}

}  // namespace lutils
