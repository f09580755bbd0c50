/*
 * Turns the rewards of a reply into objects and, unless listOnly is set, adds them to the player's
 * state. A reward to be applied passes through grant, which runs one switch for things and one for
 * balances; a type that a switch does not name changes nothing there. With listOnly the caller
 * gets the list while the state stays as it is. Handling the same reply twice without it grants
 * the rewards twice.
 */
#include "Classes/memory/LMemory.h"

#include "Classes/android/ReyunTracker.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserSpirit.h"

#include <algorithm>
#include <limits>

namespace {

/// A reply holds a list of rewards, or a single one in its place.
std::vector<JsonView> itemsOf(JsonView rewards) {
    return rewards.isArray() ? rewards.values() : std::vector{rewards};
}

/// Stops at the counter's limit rather than wrapping round.
template <class Counter>
void add(Counter& counter, long long amount) {
    // The sum is made in long long first: an unsigned counter at 4294967290 plus 10 stops at
    // 4294967295.
    counter = static_cast<Counter>(std::min<long long>(counter + amount, std::numeric_limits<Counter>::max()));
}

/// A privilege that is running is extended; one that has expired starts again now.
void extend(unsigned& expiry, long now, unsigned days) {
    // With 30 days, an expiry 100 seconds past becomes now plus 30 days, while one 100 seconds
    // ahead becomes now plus 30 days and 100 seconds.
    if (expiry < now) expiry = static_cast<unsigned>(now);
    add(expiry, days * LMemory::SECONDS_PER_DAY);
}

// Cards, spirits and mounts arrive as complete records in the context, whereas a prop carries its
// id in value and its count in amount.
void grantThing(LMemory& memory, const LReward& reward) {
    switch (reward.type()) {
        case LReward::Card: memory.mainCards().add(cast<LUserCard>(reward.context())); break;
        case LReward::Equip: memory.equipments().add(reward.equipItem()); break;
        case LReward::Prop: memory.obtainProp(reward.value(), reward.amount()); break;
        case LReward::Spirit: memory.spirits().add(cast<LUserSpirit>(reward.context())); break;
        case LReward::Mount: memory.mounts().add(cast<LUserMount>(reward.context())); break;
        default: break;
    }
}

void grantCurrency(LUser& player, const LReward& reward, long now) {
    const unsigned value = reward.value();
    switch (reward.type()) {
        case LReward::Cash: add(player.cash(), value); break;
        case LReward::Coin: add(player.coin(), value); break;
        case LReward::Badge: add(player.badge(), value); break;
        case LReward::Energy: player.addEnergy(value); break;
        case LReward::SpiritSoul: add(player.spiritSoul(), value); break;
        case LReward::BraveBadge: add(player.brave_badge(), value); break;
        case LReward::Moon: add(player.moon(), value); break;
        case LReward::PeakBadge: add(player.peak_badge(), value); break;
        case LReward::Renown: add(player.renown(), value); break;
        case LReward::VipDays: extend(player.vipTime(), now, value); break;
        case LReward::MonthCardDays: extend(player.monthCardTime(), now, value); break;
        default: break;
    }
}

void grant(LMemory& memory, const LReward& reward, bool addsCurrency) {
    // Things go first because they need no profile; balances and tracking are skipped while
    // hostProfile() is null.
    grantThing(memory, reward);
    LUser* player = memory.hostProfile();
    if (!player) return;
    if (addsCurrency) grantCurrency(*player, reward, memory.serverTime());
    // Runs for cash even when addsCurrency is false, so the tracker hears of it though the balance
    // is left alone.
    if (reward.type() == LReward::Cash) ReyunTracker::sharedInstance()->setFreePayment(reward.value(), player->level());
}

}  // namespace

Array<LReward> LMemory::handleRewards(JsonView rewards, bool listOnly) {
    auto list = Array<LReward>::create();
    for (auto item : itemsOf(rewards)) {
        auto* reward = LReward::createWithJson(item);
        list.add(reward);
        if (!reward || listOnly) continue;
        // Here just these two types raise a balance; cash, coins and the rest appear in the list
        // but are not added, whereas handleComplexRewards() adds whatever grantCurrency knows.
        grant(*this, *reward, reward->type() == LReward::PeakBadge || reward->type() == LReward::Renown);
    }
    return list;
}

Array<LComplexReward> LMemory::handleComplexRewards(JsonView rewards, bool listOnly) {
    auto list = Array<LComplexReward>::create();
    for (auto item : itemsOf(rewards)) {
        auto* entry = LComplexReward::createWithJson(item);
        list.add(entry);
        if (entry && entry->reward() && !listOnly) grant(*this, *entry->reward(), true);
    }
    return list;
}
