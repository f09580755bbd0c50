/*
 * Decides which entries the activity hub shows and whether the hub has something to draw the
 * player's attention to. Each entry has a visibility test, built from server time windows, the
 * player's achievements and spec tables, and usually a notify test that adds "not visited during
 * this run" or "a prize is waiting". The last visit times stored in LMemory feed the visited
 * tests, through shared helpers that compare them with an activity's start and end.
 * getActivityVisibleStatus collects the visibility answers in display order, and
 * hasActivitiesNotify joins notify answers into one flag. Data that has not been loaded is null
 * here, and the tests treat it as nothing to show.
 */
#include "Classes/memory/LMemory.h"

#include "Classes/memory/Hubs.h"
#include "Classes/memory/Lookup.h"
#include "Classes/memory/MemoryHooks.h"
#include "Classes/module/LActivityExchange.h"
#include "Classes/module/LCompetitionInfo.h"
#include "Classes/module/LCompetitions.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserActivity.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserGrowthFund.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserWelfare.h"
#include "Classes/module/LWelfareActivity.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LDepositGiftPackSpec.h"
#include "Classes/specs/LGrowthFundConfigSpec.h"
#include "Classes/specs/LGrowthFundServerConfigSpec.h"
#include "Classes/specs/LUpgradeConfigsSpec.h"
#include "mlib/c++/mlib_utils.h"

#include <algorithm>
#include <optional>

namespace {

constexpr unsigned INVITE_PACKS[] = {1, 3, 5, 10};  ///< Each is named by the number of invited players that earns it.

using Ranking = Property<Ref<LCompetitionInfo>> LCompetitions::*;

/// 0 for a type without a screen.
unsigned lastVisitOf(const LMemory& memory, unsigned type) {
    switch (type) {
        case ACTIVITY_FIRST_RECHARGE: return memory.lastEnterFirstRechargeView();
        case ACTIVITY_TOTAL_DEPOSIT: return memory.lastEnterTotalDepositView();
        // Both deposit types share one visit time, so opening that screen marks either of them as
        // visited.
        case ACTIVITY_DAILY_DEPOSIT:
        case ACTIVITY_CONTINUOUS_DEPOSIT: return memory.lastEnterContinuousDepositView();
        case ACTIVITY_DAILY_ACCUMULATIVE_DEPOSIT: return memory.lastEnterDailyAccumulativeDepositView();
        case ACTIVITY_FIRST_BUY_PACKAGE: return memory.lastEnterFirstBuySpecifiedPackageView();
        case ACTIVITY_TOTAL_SPENDING: return memory.lastEnterTotalSpendingView();
        case ACTIVITY_DAILY_SPENDING: return memory.lastEnterDailySpendingView();
        case ACTIVITY_ITEM_SALE: return memory.lastEnterBuyItemView();
        case ACTIVITY_DAILY_ACCUMULATIVE_SPENDING: return memory.lastEnterDailyAccumulativeSpendingView();
        case ACTIVITY_DIAMOND_BOX: return memory.lastEnterDiamondBoxView();
        // A time of 0 can never count as a visit, because isBetween needs a start below it and the
        // values are unsigned.
        default: return 0;
    }
}

// Both ends are excluded. With a start of 100 and an end of 200, visits at 101 to 199 count, while
// 100 and 200 do not. A visit made during an earlier run falls before the new start, so a rerun
// counts as unvisited again without any reset of the stored time.
bool isBetween(unsigned start, unsigned time, unsigned end) {
    return start < time && time < end;
}

// The member pointer picks which ranking to read, which lets all four rankings share the same
// tests. The result is null while the competitions are not loaded, and callers must check for
// that.
const LCompetitionInfo* infoOf(const LMemory& memory, Ranking ranking) {
    return memory.competitions() ? (memory.competitions()->*ranking)() : nullptr;
}

// The start is included and showTime is excluded, unlike in isBetween, so a ranking is shown from
// the very second it starts.
bool isShown(const LCompetitionInfo* info, long now) {
    return info && info->startTime() <= now && now < info->showTime();
}

bool wasVisited(const LCompetitionInfo* info, unsigned lastVisit) {
    return info && isBetween(info->startTime(), lastVisit, info->showTime());
}

/// Nothing for a kind of cost that the client does not count.
std::optional<long> ownedAmount(LMemory& memory, const LUser& player, const LReward& cost) {
    // For cards, equipment, props and mounts this value is an id to match. For the currencies it
    // is the price itself and is not used here; see neededAmount.
    const unsigned id = cost.value();
    switch (cost.type()) {
        case LReward::Card:
            // Only copies that are free to give away count: with five copies, one in a band and
            // another one locked, the result is 3.
            return memory.mainCards().count(
                [id](LUserCard* card) { return card->cardId() == id && !card->isInBand() && !card->locked(); });
        case LReward::Equip:
            return memory.equipments().count(
                [&](LUserEquipCard* item) { return item->user_id() == player.userId() && item->cardId() == id; });
        case LReward::Prop: {
            const auto* prop = findBy(memory.props(), &LUserProp::propId, id);
            // A prop the player has no record of is a known zero, which makes the cost
            // unaffordable. That differs from nullopt, which canAfford lets pass.
            return prop ? prop->amount() : 0;
        }
        case LReward::Mount: return memory.mounts().count([id](LUserMount* mount) { return mount->mountId() == id; });
        case LReward::Cash: return player.cash();
        case LReward::Coin: return player.coin();
        case LReward::Badge: return player.badge();
        case LReward::Energy: return player.energy();
        case LReward::SpiritSoul: return player.spiritSoul();
        case LReward::BraveBadge: return player.brave_badge();
        case LReward::Moon: return player.moon();
        case LReward::PeakBadge: return player.peak_badge();
        case LReward::Renown: return player.renown();
        default: return std::nullopt;
    }
}

long neededAmount(const LReward& cost) {
    // Item costs keep an id in value() and the quantity in amount(), while currency costs keep the
    // quantity in value(). Mixing the two would compare an id with a count.
    return LReward::isItemType(cost.type()) ? cost.amount() : cost.value();
}

LReward* costOf(const std::string& text) {
    // Empty text and "0" both mean that there is no such cost. Of several parsed rewards only the
    // first is used.
    return text.empty() || text == "0" ? nullptr : LReward::parsePreviewRewards(text).first();
}

bool canAfford(LMemory& memory, const LActivityExchange* offer) {
    const LReward* first = costOf(offer->cost1());
    const LReward* second = costOf(offer->cost2());
    // An offer without a first cost never counts as affordable, even if it has a second one.
    if (!first || !memory.hostProfile()) return false;
    const auto covers = [&](const LReward& cost, long needed) {
        // An uncounted kind of cost yields nullopt, which value_or turns into exactly the needed
        // amount, so the comparison holds and that cost does not block the offer.
        return ownedAmount(memory, *memory.hostProfile(), cost).value_or(needed) >= needed;
    };

    if (!second) return covers(*first, neededAmount(*first));
    // Currencies match by type alone, since their value() is a price; items must also have the
    // same id.
    const bool isSameThing =
        first->type() == second->type() && (!LReward::isItemType(first->type()) || first->value() == second->value());
    // Two costs in the same thing must be covered together. With 400 coins and costs of 300 and
    // 200 coins, each check alone would pass, but the sum of 500 rightly fails.
    if (isSameThing) return covers(*first, neededAmount(*first) + neededAmount(*second));
    return covers(*first, neededAmount(*first)) && covers(*second, neededAmount(*second));
}

}  // namespace

LUserActivity* LMemory::getUserActByType(unsigned type) const {
    return findBy(userActivities(), &LUserActivity::type, type);
}

LUserGrowthFund* LMemory::getUserGrowthFundByType(unsigned fundType) const {
    return findBy(userGrowthFunds(), &LUserGrowthFund::type, fundType);
}

void LMemory::getActivityVisibleStatus(std::vector<unsigned>& ids) {
    // The order of the rows is the order of the resulting ids, and getFirstVisibleActivityIndex
    // takes the front one, so moving a row can change which activity comes first.
    const std::pair<ActivityIdx_t, bool> entries[] = {
        {ACTIVITY_IDX_FIRST_RECHARGE, isActivityVisible(ACTIVITY_FIRST_RECHARGE)},
        {ACTIVITY_IDX_TOTAL_DEPOSIT, isActivityVisible(ACTIVITY_TOTAL_DEPOSIT)},
        {ACTIVITY_IDX_CONTINUOUS_DEPOSIT, isActivityVisible(ACTIVITY_CONTINUOUS_DEPOSIT)},
        {ACTIVITY_IDX_DAILY_ACCUMULATIVE_DEPOSIT, isActivityVisible(ACTIVITY_DAILY_ACCUMULATIVE_DEPOSIT)},
        {ACTIVITY_IDX_FIRST_BUY_PACKAGE, isActivityVisible(ACTIVITY_FIRST_BUY_PACKAGE)},
        {ACTIVITY_IDX_TOTAL_SPENDING, isActivityVisible(ACTIVITY_TOTAL_SPENDING)},
        {ACTIVITY_IDX_DAILY_SPENDING, isActivityVisible(ACTIVITY_DAILY_SPENDING)},
        {ACTIVITY_IDX_ITEM_SALE, isActivityVisible(ACTIVITY_ITEM_SALE)},
        {ACTIVITY_IDX_DAILY_ACCUMULATIVE_SPENDING, isActivityVisible(ACTIVITY_DAILY_ACCUMULATIVE_SPENDING)},
        {ACTIVITY_IDX_DEPOSIT_RANK, isDepositRankVisible()},
        {ACTIVITY_IDX_CAMPAIGN_RANK, isCampRankVisible()},
        {ACTIVITY_IDX_BADGE_RANK, isBadgeRankVisible()},
        {ACTIVITY_IDX_LEVEL_RANK, isPlayerLevelRankVisible()},
        {ACTIVITY_IDX_DIAMOND_BOX, isDiamondBoxVisible()},
        {ACTIVITY_IDX_WELFARE, isWelfareVisible()},
        {ACTIVITY_IDX_UPGRADE, isUpgradeVisible()},
        {ACTIVITY_IDX_ITEM_EXCHANGE, isItemExchangeVisible()},
        {ACTIVITY_IDX_GROWTH_FUND, isGrowthFundVisible()},
        {ACTIVITY_IDX_MONTH_CARD, monthCardVisible()},
        {ACTIVITY_IDX_DEPOSIT_GIFT_PACK, LDepositGiftPackSpec::isAvailable()},
        {ACTIVITY_IDX_INVITE_FRIENDS, invitationFriendVisible()},
        {ACTIVITY_IDX_INVITATION_CODE, invitationCodeVisible()},
        {ACTIVITY_IDX_SHARE, isShareToFBVisible()},
    };
    // Whatever the caller left in the vector is dropped, so the result holds only the currently
    // visible ids.
    ids.clear();
    for (const auto& [id, isVisible] : entries) {
        if (isVisible) ids.push_back(id);
    }
}

unsigned LMemory::getFirstVisibleActivityIndex() {
    std::vector<unsigned> ids;
    getActivityVisibleStatus(ids);
    return ids.empty() ? ACTIVITY_IDX_NONE : ids.front();
}

bool LMemory::hasActivitiesNotify() {
    for (unsigned type :
         {ACTIVITY_FIRST_RECHARGE, ACTIVITY_TOTAL_DEPOSIT, ACTIVITY_DAILY_DEPOSIT, ACTIVITY_CONTINUOUS_DEPOSIT,
          ACTIVITY_DAILY_ACCUMULATIVE_DEPOSIT, ACTIVITY_FIRST_BUY_PACKAGE, ACTIVITY_TOTAL_SPENDING,
          ACTIVITY_DAILY_SPENDING, ACTIVITY_ITEM_SALE, ACTIVITY_DAILY_ACCUMULATIVE_SPENDING, ACTIVITY_DIAMOND_BOX}) {
        if (hasActNotifyFor(type)) return true;
    }
    // The checks stop at the first true answer. hasUpgradePrizeNotify may fill the cached upgrade
    // duration on the way, which is why this method is not const.
    return hasWelfareNotify() || hasCampRankNotify() || hasBadgeRankNotify() || hasPlayerLevelRankNotify() ||
           hasUpgradePrizeNotify() || hasItemExchangeNotify() || hasGrowthFundNotify() || hasMonthCardNotify() ||
           hasDepositGiftPackNotify() || invitationFriendAvailable();
}

bool LMemory::isActivityVisible(unsigned type) const {
    const LUserActivity* activity = getUserActByType(type);
    return activity && activity->isOngoing();
}

bool LMemory::hasEnterActivityView(unsigned type) const {
    const LUserActivity* activity = getUserActByType(type);
    // The visit must fall within the activity's own run, so a visit to a previous run with the
    // same type does not count.
    return activity && isBetween(activity->startTime(), lastVisitOf(*this, type), activity->endTime());
}

bool LMemory::hasActNotifyFor(unsigned type) const {
    if (!isActivityVisible(type)) return false;
    // An unvisited activity notifies by itself; after the visit only a receivable prize does, and
    // for the diamond box not even that. The pointer needs no null check here because
    // isActivityVisible has already found the activity.
    return !hasEnterActivityView(type) || (type != ACTIVITY_DIAMOND_BOX && getUserActByType(type)->canReceive());
}

bool LMemory::isDiamondBoxVisible() const {
    // Besides the running activity this needs loaded achievements, and the entry disappears once
    // all boxes are bought.
    return isActivityVisible(ACTIVITY_DIAMOND_BOX) && achievements() && !achievements()->hasBuyAllDmdBoxes();
}

bool LMemory::isWelfareVisible() const {
    const long now = serverTime();
    return welfareActivities().find([now](LWelfareActivity* welfare) { return welfare->startTime() <= now; }) &&
           welfareActivities().find([now](LWelfareActivity* welfare) { return now < welfare->endTime(); });
}

bool LMemory::hasEnterWelfareView() const {
    // A visit within the period of any one welfare activity is enough, and here both ends of the
    // period count.
    return welfareActivities().find([visit = lastEnterWelfareView()](LWelfareActivity* welfare) {
        return welfare->startTime() <= visit && visit <= welfare->endTime();
    });
}

bool LMemory::hasWelfareNotify() const {
    const auto isClaimable = [this](LWelfareActivity* welfare) {
        // Until the player's welfare record is loaded nothing is claimable, so only a missing
        // visit can cause a notification.
        return userWelfare() && userWelfare()->stateOf(welfare->recordId()) == LUserWelfare::CLAIMABLE;
    };
    return !welfareActivities().empty() && (!hasEnterWelfareView() || welfareActivities().find(isClaimable));
}

bool LMemory::isDepositRankVisible() const {
    return isShown(infoOf(*this, &LCompetitions::depositCmptInfo), serverTime());
}

bool LMemory::hasEnterDepositRankView() const {
    return wasVisited(infoOf(*this, &LCompetitions::depositCmptInfo), lastEnterDepositRankView());
}

bool LMemory::hasDepositRankNotify() const {
    return infoOf(*this, &LCompetitions::depositCmptInfo) && !hasEnterDepositRankView();
}

bool LMemory::isCampRankVisible() const {
    return isShown(infoOf(*this, &LCompetitions::campaignCmptInfo), serverTime());
}

bool LMemory::hasEnterCampaingRankView() const {
    return wasVisited(infoOf(*this, &LCompetitions::campaignCmptInfo), lastEnterCampaignRankView());
}

bool LMemory::hasCampRankNotify() const {
    return infoOf(*this, &LCompetitions::campaignCmptInfo) && !hasEnterCampaingRankView();
}

bool LMemory::isBadgeRankVisible() const {
    return isShown(infoOf(*this, &LCompetitions::badgeCmptInfo), serverTime());
}

bool LMemory::hasEnterBadgeRankView() const {
    return wasVisited(infoOf(*this, &LCompetitions::badgeCmptInfo), lastEnterBadgeRankView());
}

bool LMemory::hasBadgeRankNotify() const {
    return infoOf(*this, &LCompetitions::badgeCmptInfo) && !hasEnterBadgeRankView();
}

bool LMemory::isPlayerLevelRankVisible() const {
    return isShown(infoOf(*this, &LCompetitions::levelupCmptInfo), serverTime());
}

bool LMemory::hasEnterLevelRankView() const {
    return wasVisited(infoOf(*this, &LCompetitions::levelupCmptInfo), lastEnterLevelRankView());
}

bool LMemory::hasPlayerLevelRankNotify() const {
    return infoOf(*this, &LCompetitions::levelupCmptInfo) && !hasEnterLevelRankView();
}

void LMemory::setUpgradeMaxLastDay() {
    unsigned days = 0;
    // Takes the longest duration in the table, so rows lasting 3, 7 and 5 days give 7. An empty
    // table leaves 0.
    for (auto* row : LUpgradeConfigsSpec::getAllUpgradeConfigs()) days = std::max(days, row->upgrade_last_time());
    upgradeActivityMaxLastDay(days);
}

bool LMemory::isUpgradeVisible() {
    // Zero stands for "not computed yet", so the table is scanned on first use and the result is
    // kept in LMemory. While the table gives 0, it is scanned again on each call.
    if (upgradeActivityMaxLastDay() == 0) setUpgradeMaxLastDay();
    // The period is personal: it runs from the player's newbie_finish_time. With a longest
    // duration of 7 days it closes exactly 7 * SECONDS_PER_DAY later.
    return achievements() &&
           serverTime() < achievements()->newbie_finish_time() + upgradeActivityMaxLastDay() * SECONDS_PER_DAY;
}

bool LMemory::hasUpgradePrizeNotify() {
    if (!isUpgradeVisible()) return false;
    // isUpgradeVisible has already returned false for null achievements, so this must stay below
    // that check.
    const auto& prizes = achievements()->activity_upgrade();
    const auto isReady = [](const auto& prize) { return prize.second == LUserAchievements::PrizeReady; };
    return !hasEnteredUpgradeView() || std::any_of(prizes.begin(), prizes.end(), isReady);
}

void LMemory::setUpgradeActivityState(std::function<void()> done) {
    // The callback is moved into the lambda so that it lives as long as the request needs it. It
    // may be empty, and calling an empty std::function would throw, hence the test.
    requests::receiveUpgradeState([done = std::move(done)] {
        if (done) done();
    });
}

bool LMemory::isItemExchangeVisible() const {
    return !activityExchange().empty();
}

bool LMemory::hasEnterItemExchangeView() const {
    // The first offer's period stands for the whole exchange; an empty list counts as not visited.
    const LActivityExchange* first = activityExchange().first();
    return first && isBetween(first->startTime(), lastEnterItemExchangeView(), first->endTime());
}

bool LMemory::hasItemExchangeNotify() {
    const auto isUrged = [this](LActivityExchange* offer) {
        // An offer with a limit of 0 never urges the player, and the cheap tests run before
        // canAfford counts the player's belongings.
        return offer->limit() != 0 && offer->isRed() && canAfford(*this, offer);
    };
    return activityExchange().find(isUrged) || (isItemExchangeVisible() && !hasEnterItemExchangeView());
}

bool LMemory::isGrowthFundVisible() const {
    return userGrowthFunds().find([](LUserGrowthFund* fund) {
        const std::size_t received = fund->received().size();
        // The fund stays visible until as many rewards are received as the table has records: with
        // 10 records, 9 received keep it and 10 hide it. Each fund type is measured against its
        // own table, and other types never show the entry.
        if (fund->type() == LUserGrowthFund::BOUGHT) return received != LGrowthFundConfigSpec::getRecords().size();
        return fund->type() == LUserGrowthFund::SERVER_WIDE &&
               received != LGrowthFundServerConfigSpec::getRecords().size();
    });
}

bool LMemory::hasGrowthFundNotify() const {
    const bool hasBought = hostProfile() && hostProfile()->growthFund();
    return userGrowthFunds().find([hasBought](LUserGrowthFund* fund) {
        // The server-wide fund is open to everybody, while rewards of the bought one count only if
        // the host profile says that the fund was purchased.
        const bool takesPart =
            fund->type() == LUserGrowthFund::SERVER_WIDE || (fund->type() == LUserGrowthFund::BOUGHT && hasBought);
        return takesPart && fund->canReceive();
    });
}

bool LMemory::monthCardVisible() const {
    // Since this entry is always visible, getActivityVisibleStatus returns at least one id.
    return true;
}

bool LMemory::hasMonthCardNotify() const {
    // Notifies while the card is still running and today's cash has not been collected; without
    // loaded daily info it stays quiet.
    return hostProfile() && serverTime() < hostProfile()->monthCardTime() && dailyInfo() && !dailyInfo()->hasRcvCash();
}

bool LMemory::hasDepositGiftPackNotify() const {
    // A pack counts if it can be received and its id is not yet among the received ones, so a
    // single unclaimed pack is enough.
    return achievements() && LDepositGiftPackSpec::getRecords().find([this](LDepositGiftPackSpec* pack) {
        return pack->isCanReceive() && !achievements()->receiv_deposit_giftpack().contains(pack->id());
    });
}

bool LMemory::invitationFriendVisible() const {
    // The entry goes away once as many packs are received as INVITE_PACKS lists, so a pack added
    // there extends its life.
    return achievements() && achievements()->receiveInviteGiftpack().size() < std::size(INVITE_PACKS);
}

bool LMemory::invitationFriendAvailable() const {
    // Each pack's number is both its threshold and its key in the received set. With 5 invited
    // players and packs 1 and 3 received, pack 5 makes this true; once that is received too, it is
    // false until the tenth player.
    return achievements() && std::any_of(std::begin(INVITE_PACKS), std::end(INVITE_PACKS), [this](unsigned pack) {
               return achievements()->invitedUsers() >= pack && !achievements()->receiveInviteGiftpack().contains(pack);
           });
}

bool LMemory::invitationCodeVisible() const {
    // A referrerId of 0 means that no referrer is recorded yet; any other value hides the entry.
    return hostProfile() && hostProfile()->referrerId() == 0;
}

bool LMemory::invitationCodeAvailable() const {
    return invitationCodeVisible();
}

bool LMemory::isShareToFBVisible() const {
    // The setting is a list of languages separated by semicolons, and the entry shows only if the
    // player's current language is in it and the share reward has not been received.
    const auto languages = mlib::split_string(LConfig::sharedInstance()->facebookShareOpen(), ";");
    return contains(languages, language()) && achievements() && !achievements()->receive_share_rewards();
}

bool LMemory::hasShareToFBNotify() const {
    // Needs a share that is already recorded and a reward not yet received, so it goes quiet once
    // the reward is taken.
    return achievements() && achievements()->share_to_facebook() && !achievements()->receive_share_rewards();
}
