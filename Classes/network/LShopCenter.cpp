/*
 * Sends the "shop" requests and applies what was bought, spent or refreshed to the player and the
 * shared memory. A purchase runs through readPurchase, which looks up the item's spec and lets
 * deliver choose how the goods are read, then announces the result, reports cash spending and
 * updates the props used up. Shop refreshes share one reader. App store deposits also work on the
 * saved list of pending transactions, where an entry stays until its receipt is settled.
 */
#include "Classes/network/LMessageCenter.h"

#include "Classes/module/LBroadcastMessage.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LShopSwitch.h"
#include "Classes/module/LUserDailyShop.h"
#include "Classes/module/LUserGuildInfo.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserShop.h"
#include "Classes/network/Replies.h"
#include "Classes/specs/LShopConfigSpec.h"

#include <algorithm>

using namespace replies;

namespace {

/// The values of an item's show_effect that change how its purchase is applied.
enum ShowEffect : unsigned { EFFECT_COMPLEX_REWARD = 0, EFFECT_CARD_BAG = 2, EFFECT_SHOP_RECORD = 4 };

// Nothing is subtracted here: each entry is parsed as a whole LUserProp and handed to
// setPropAmount.
void readConsumedProps(const Reply& reply) {
    for (auto* prop : reply["consumed_props"].objects<LUserProp>()) memory().setPropAmount(prop);
}

/// Leaves the goods as the context, and answers those that the player has got now.
Array<LReward> deliver(Reply& reply, const LShopConfigSpec& item) {
    if (item.show_effect() == EFFECT_CARD_BAG) {
        // Nothing is won until it is drawn from the bag.
        reply.context(player()->getBagRewards(item.item_id()));
        // The empty answer leaves the caller with nothing to announce, while the bag's contents
        // still reach the screen through the context.
        return {};
    }
    // This takes every show_effect but 0 and 2, so a shop record item (4) is also read as plain
    // rewards.
    if (item.show_effect() != EFFECT_COMPLEX_REWARD) {
        grantRewards(reply);
        return reply.contextArray<LReward>();
    }
    // Complex rewards wrap the plain ones, so each is unwrapped to give the caller the same kind
    // of list as the branch above.
    grantComplexRewards(reply);
    Array<LReward> rewards;
    for (auto* entry : reply.contextArray<LComplexReward>()) rewards.add(entry->reward());
    return rewards;
}

// The user and guild data come first because they do not depend on the item: for an id without a
// spec the function stops after them, and nothing is delivered, announced or reported.
void readPurchase(Reply& reply, unsigned itemId, unsigned amount) {
    readUser(reply);
    if (LUserGuildInfo* membership = memory().guildInfo()) membership->parseJson(reply["guild_info"]);
    const LShopConfigSpec* item = LShopConfigSpec::getItemById(itemId);
    if (!item) return;
    if (item->show_effect() == EFFECT_SHOP_RECORD) refillOrStore(memory().userShop, reply["user_shop"]);
    announceNotableRewards(deliver(reply, *item), LBroadcastMessage::WON_IN_SHOP, std::to_string(item->shelf()));
    // Only cash purchases are reported. The cast makes the multiplication run in floating point: a
    // real cost of 60 and an amount of 3 report 180 for 3 items.
    if (item->cost_type() == LShopConfigSpec::COST_CASH)
        reportSpending(item->name(), static_cast<double>(item->getRealCost()) * amount, amount);
    readConsumedProps(reply);
}

void readCashAndDaily(Reply& reply) {
    player()->cash(reply["cash"].asInt());
    readDaily(reply);
}

void readRefreshedShop(Reply& reply) {
    readUser(reply);
    memory().dailyShop(LUserDailyShop::createWithJson(reply["daily_shop"]));
}

// Takes the transaction with this receipt off the pending list and saves, so that it is not found
// there after a restart. A receipt that is not on the list removes nothing, but the save still
// happens.
void settleTransaction(const std::string& receipt) {
    auto& pending = memory().pendingTransactions();
    const auto match =
        std::find_if(pending.begin(), pending.end(), [&](const auto& each) { return each.r == receipt; });
    // The check is needed because erase must not be given the end iterator.
    if (match != pending.end()) pending.erase(match);
    memory().saveBasic();
}

// Prop 12 with amount 3 becomes "p12,3"; buyEquipMaterial joins such fields with semicolons, as in
// "p12,3;p7,1".
std::string orderField(const LUserProp* wanted) {
    return "p" + std::to_string(wanted->propId()) + "," + std::to_string(wanted->amount());
}

}  // namespace

LHttpRequest* LMessageCenter::buyItem(unsigned itemId, unsigned amount, bool isNewBie, bool isUsedCoupon) {
    // The item and amount are captured by value, because the reply is read against what was asked
    // for, long after this call has returned.
    return createRequest("shop", "buy")
        ->with("item", itemId)
        ->with("amount", amount)
        ->with("isNewBie", isNewBie)
        ->with("isUsedCoupon", isUsedCoupon)
        ->onReply([=](Reply& reply) { readPurchase(reply, itemId, amount); });
}

LHttpRequest* LMessageCenter::cardBagPos(unsigned itemId, const std::string& position) {
    return createRequest("shop", "card_bag_pos")->with("item", itemId)->with("pos", position)->onReply(readUser);
}

LHttpRequest* LMessageCenter::giveUp(unsigned itemId) {
    return createRequest("shop", "give_up")->with("item", itemId)->onReply(readUser);
}

LHttpRequest* LMessageCenter::drawCard(unsigned itemId, unsigned position, bool isUsedCoupon) {
    return createRequest("shop", "draw_card")
        ->with("item", itemId)
        ->with("pos", position)
        ->with("isUsedCoupon", isUsedCoupon)
        ->onReply([](Reply& reply) {
            readUser(reply);
            memory().realRewards(memory().handleRewards(reply["rewards"], false));
            readConsumedProps(reply);
        });
}

LHttpRequest* LMessageCenter::buyEnergy() {
    return createRequest("shop", "buy_energy")->onReply([](Reply& reply) {
        // Energy and its tick are taken from the same reply, so the two belong together.
        player()->energy(reply["energy"].asUInt());
        player()->energyTick(reply["energy_tick"].asUInt());
        readCashAndDaily(reply);
        reportSpending("购买能量", reply["cash_cost"].asUInt());
    });
}

LHttpRequest* LMessageCenter::buyArenaAttack() {
    return createRequest("shop", "buy_arena_attack")->onReply([](Reply& reply) {
        readCashAndDaily(reply);
        reportSpending("竞技场次数", reply["cash_cost"].asUInt());
    });
}

LHttpRequest* LMessageCenter::buyPeakArenaAttack() {
    return createRequest("shop", "buy_peak_arena_attack")->onReply(readCashAndDaily);
}

LHttpRequest* LMessageCenter::claimDailyCash() {
    return createRequest("shop", "claim_cash")->onReply(readUser);
}

LHttpRequest* LMessageCenter::depositAppStore(const std::string& receipt) {
    // The receipt is copied into both handlers, since the caller's string may be gone when the
    // reply comes. On success the event goes out before the transaction is settled, so its
    // listeners still find the entry on the pending list.
    return createRequest("shop", "deposit_appstore")
        ->with("r", receipt)
        ->onReply([receipt](Reply& reply) {
            readUser(reply);
            memory().dispatchEvent(LMemory::EVENT_IAP_COMPLETED);
            settleTransaction(receipt);
        })
        ->onFailedReply([receipt](Reply& reply) {
            // After any other failure the purchase stays pending, to be sent again.
            if (reply.returnCode() == RC_RECEIPT_REJECTED) settleTransaction(receipt);
            // Set for each failure, whether the receipt was rejected or the purchase is still
            // pending.
            reply.isErrorHandled(true);
        });
}

LHttpRequest* LMessageCenter::refreshBraveArenaStore() {
    return createRequest("shop", "refresh_store")->onReply(readRefreshedShop);
}

LHttpRequest* LMessageCenter::refreshArenaShop() {
    return createRequest("shop", "refresh_arena_shop")->onReply(readRefreshedShop);
}

LHttpRequest* LMessageCenter::refreshDreamlandShop() {
    return createRequest("shop", "refresh_dreamland_shop")->onReply(readRefreshedShop);
}

LHttpRequest* LMessageCenter::refreshPeakArenaShop() {
    return createRequest("shop", "refresh_peak_arena_shop")->onReply(readRefreshedShop);
}

LHttpRequest* LMessageCenter::buyEquipMaterial(Array<LUserProp> wanted) {
    return createRequest("shop", "buy_material")->with("m", joined(wanted, ';', orderField))->onReply([](Reply& reply) {
        player()->cash(reply["cash"].asInt());
        // A reply without a goods array still updates the cash and sends the event below; only the
        // storing of props is skipped.
        if (reply["goods"].isArray()) {
            for (auto bought : reply["goods"]) storeProp(bought);
        }
        memory().dispatchEvent(EVENT_BUY_EQUIP_MATERIAL_FINISH);
    });
}

LHttpRequest* LMessageCenter::getShopSwitch() {
    return createRequest("shop", "get_shop_switch")
        ->onReply(listInto<LShopSwitch>(&LMemory::shopSwitch, "shopSwitches"));
}
