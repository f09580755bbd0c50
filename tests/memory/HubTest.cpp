/*
 * Checks which events and activities the hub screens show and when their notification dots light
 * up. The fixture gives the shared memory object an achievements and a daily record, and each test
 * sets config, times or visits and then asks the visibility and dot queries. Most answers depend
 * on NOW, so the order of clock changes and visit times within a test matters. Tests that expect a
 * message or a server reply go through the outbox.
 */
#include "Classes/memory/Hubs.h"
#include "Classes/module/LActivityExchange.h"
#include "Classes/module/LCompetitions.h"
#include "Classes/module/LEvents.h"
#include "Classes/module/LLegendRank.h"
#include "Classes/module/LSignInConfig.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserActivity.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserGrowthFund.h"
#include "Classes/module/LUserWelfare.h"
#include "Classes/module/LWelfareActivity.h"
#include "Classes/specs/LDepositGiftPackSpec.h"
#include "Classes/specs/LGrowthFundConfigSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LUpgradeConfigsSpec.h"
#include "engine/base/Clock.h"
#include "mlib/c++/TextFormat.h"
#include "mlib/c++/mlib_utils.h"
#include "tests/memory/Outbox.h"
#include "tests/support/ClientStateTest.h"

namespace {

using testing::ElementsAre;

// Holds a player whose achievements and daily info are loaded but blank, so that each test has to
// switch on just what it checks.
class Hubs : public support::ClientStateTest {
protected:
    Hubs() {
        memory.achievements(progress);
        memory.dailyInfo(daily);
        memory.language("ru-ru");
        config.facebookShareOpen("en-us;de-de");
    }

    // Makes a run that began an hour ago and lasts another hour, and adds it to the player's list.
    // The activity is returned so that a test can move its end or mark a reward as ready.
    LUserActivity* runActivity(ActivityType_t type) {
        auto* activity = LUserActivity::create();
        activity->type(type);
        activity->startTime(NOW - HOUR);
        activity->endTime(NOW + HOUR);
        memory.userActivities().add(activity);
        return activity;
    }
    std::vector<unsigned> shownActivities() {
        // The 99 is there to be thrown away: a call that appended to the list instead of replacing
        // it would leave it in front.
        std::vector<unsigned> ids{99};
        memory.getActivityVisibleStatus(ids);
        return ids;
    }

    // These initialisers run before the constructor body, so both records exist when they are
    // handed to memory.
    LUserAchievements* progress = LUserAchievements::create();
    LUserDailyInfo* daily = LUserDailyInfo::create();
    Outbox& outbox = Outbox::emptied();
};

TEST_F(Hubs, NoDotShowsBeforeTheAccountIsLoaded) {
    // Takes away the records the fixture has just supplied, so every query has to cope with
    // missing data. Only the month card stays listed.
    memory.reset();
    EXPECT_FALSE(memory.hasEventsNotify() || memory.hasActivitiesNotify() || memory.hasNotify());
    EXPECT_FALSE(memory.hasSpiritNotify() || memory.hasLegendNotify() || memory.hasAskHelpNotify() ||
                 memory.hasBraveArenaNotify());
    EXPECT_FALSE(memory.hasGuildAppNotify() || memory.hasGuildBossNotify() || memory.hasGuildCheckinedNotify() ||
                 memory.hasGuildNewEventsNotify());
    EXPECT_FALSE(memory.crossPVPVisible() || memory.referralVisible() || memory.legendVisible() || memory.isVip());
    EXPECT_THAT(shownActivities(), ElementsAre(ACTIVITY_IDX_MONTH_CARD));
}

TEST_F(Hubs, TheDuelAppearsOnceItsStageIsCleared) {
    unsigned count = 0;
    std::vector<bool> visible;
    config.duelFreeTimes(1);
    config.openStage5cardsDuel({3, 4});
    memory.getEventVisibleStatus(count, visible);
    // The count has to match the flags, and six of the nine slots are true. The duel is hidden
    // because no stage has been reached yet.
    EXPECT_THAT(visible, ElementsAre(true, true, true, true, false, false, true, false, true));
    EXPECT_EQ(count, 6u);

    memory.hostProfile()->stage(5);
    memory.getEventVisibleStatus(count, visible);
    EXPECT_TRUE(visible[EVENT_SLOT_DUEL] && memory.hasDuelNotify());
    // The one free duel from the config is used up, which puts the dot out but says nothing about
    // the slot itself.
    daily->duelCount(1);
    EXPECT_FALSE(memory.hasDuelNotify());
}

TEST_F(Hubs, LoginBonusAndSignIn) {
    // The needed number is not simply the streak: three bonuses are enough for a streak of five,
    // while one taken on a streak of two leaves another open.
    for (const auto& [taken, streak, isDone] : {std::tuple{3, 5, true}, {1, 1, true}, {1, 2, false}}) {
        daily->dailybounsReceivedCount(taken);
        progress->continuousLogin(streak);
        EXPECT_EQ(memory.dailybounsHasReceived(), isDone) << taken << " of " << streak;
    }
    // The day of the month is the server's calendar day: 2023-11-07 at noon.
    memory.updateServerTime(1699358400, engine::clock::now(), 0);
    EXPECT_FALSE(memory.shouldShowSignIn());
    // Without a sign-in config there is nothing to show. Once one exists, the screen is due until
    // the current day, 7, is among the signed dates.
    memory.signInConfigs().add(LSignInConfig::create());
    EXPECT_TRUE(memory.shouldShowSignIn());
    daily->signInDates({6, 7});
    EXPECT_FALSE(memory.shouldShowSignIn());
}

TEST_F(Hubs, BlessingStates) {
    config.eventFoodTimes(3);
    // Works at noon, so 12 hours of the day are left. A blessing 600 seconds ago with an hour's
    // cool-down leaves 3600 - 600 = 3000. With a full day's cool-down the wait is cut to the end
    // of the day, as it is once all three are used. A count from an earlier day no longer holds,
    // and -1 means there is nothing to count down.
    const struct {
        unsigned received;
        long ago, coolDown;
        BlessStatus status;
        long countDown;
    } cases[] = {{0, DAY, HOUR, BLESS_READY, -1},
                 {1, 600, HOUR, BLESS_COOLING_DOWN, 3000},
                 {1, 600, DAY, BLESS_COOLING_DOWN, 12 * HOUR},
                 {1, HOUR, HOUR, BLESS_READY, 0},
                 {3, 600, HOUR, BLESS_USED_UP, 12 * HOUR},
                 {1, DAY, HOUR, BLESS_DAY_OVER, -1}};
    for (const auto& each : cases) {
        daily->blessReceived(each.received);
        daily->blessReceiveTime(NOW - each.ago);
        config.eventFoodCD(each.coolDown);
        EXPECT_EQ(memory.getBlessStatus(), each.status);
        EXPECT_EQ(memory.getBlessCountDown(), each.countDown);
    }
}

TEST_F(Hubs, TheProtectCoolDownGrowsWithEachAttempt) {
    // The list holds minutes, one entry per attempt. Two attempts left out of three selects the
    // second entry: 20 * 60 - 300 = 900 seconds. Nine left is more than the list knows and falls
    // back to the first: 600 - 300 = 300. With none left there is no wait.
    config.eventsProtectCD("10,20,30");
    daily->driftTime(NOW - 300);
    for (const auto& [attemptsLeft, seconds] : {std::pair{2, 900}, {0, 0}, {9, 300}}) {
        daily->protectCounts(attemptsLeft);
        EXPECT_EQ(memory.getProtectTinaCountDown(), seconds);
    }
}

TEST_F(Hubs, ActivitiesAreListedInDisplayOrder) {
    EXPECT_THAT(shownActivities(), ElementsAre(13, 15, 16));

    for (auto type :
         {ACTIVITY_DIAMOND_BOX, ACTIVITY_TOTAL_SPENDING, ACTIVITY_DAILY_DEPOSIT, ACTIVITY_FIRST_BUY_PACKAGE})
        runActivity(type);
    // Ends exactly now, unlike the four runs above, which have an hour left. The competitions
    // likewise mix a show time long past with two far ahead.
    runActivity(ACTIVITY_FIRST_RECHARGE)->endTime(NOW);
    memory.competitions(parse<LCompetitions>(
        R"({"1": {"show_time": 5}, "2": {"show_time": 2000000000}, "4": {"show_time": 2000000000}})"));
    memory.userGrowthFunds(parseAll<LUserGrowthFund>(R"([{"type": 1}])"));
    addRow<LGrowthFundConfigSpec>();
    memory.hostProfile()->referrerId(1);
    memory.language("de-de");
    // The ids follow a display order of their own and not their numeric value, and the first of
    // them is also the index the hub opens with.
    EXPECT_THAT(shownActivities(), ElementsAre(18, 3, 21, 7, 9, 12, 13, 15, 22));
    EXPECT_EQ(memory.getFirstVisibleActivityIndex(), 18u);
}

TEST_F(Hubs, AVisitPutsOutTheDotForOneRun) {
    auto* deposit = runActivity(ACTIVITY_TOTAL_DEPOSIT);
    // A visit at the very second the run starts does not count yet; it has to be later. A new run
    // therefore lights the dot again by its later start time.
    memory.lastEnterTotalDepositView(deposit->startTime());
    EXPECT_TRUE(memory.hasActivitiesNotify());
    memory.lastEnterTotalDepositView(NOW - 1);
    EXPECT_FALSE(memory.hasActivitiesNotify());

    // A waiting reward in the diamond box does not light the hub after a visit, but one in the
    // total deposit does. The two activities have to be handled separately.
    runActivity(ACTIVITY_DIAMOND_BOX)->canReceive(true);
    memory.lastEnterDiamondBoxView(NOW);
    EXPECT_FALSE(memory.hasActivitiesNotify());
    deposit->canReceive(true);
    EXPECT_TRUE(memory.hasActivitiesNotify());
}

TEST_F(Hubs, WelfareUpgradeAndInvitationDots) {
    memory.welfareActivities(parseAll<LWelfareActivity>(R"([{"id": 12, "start_time": 10, "end_time": 2000000000}])"));
    EXPECT_TRUE(memory.isWelfareVisible() && memory.hasWelfareNotify());
    // Here a visit at the start time itself already counts, unlike for the total deposit. A reward
    // state, stored under "id" plus the number of the activity, lights the dot again.
    memory.lastEnterWelfareView(10);
    EXPECT_FALSE(memory.hasWelfareNotify());
    memory.userWelfare(parse<LUserWelfare>(R"({"state": {"id12": 1}})"));
    EXPECT_TRUE(memory.hasWelfareNotify());

    // The upgrade activity lasts seven days from the end of the newbie phase and is gone once
    // exactly seven have passed.
    addRow<LUpgradeConfigsSpec>()->upgrade_last_time(7);
    progress->newbie_finish_time(NOW - 7 * DAY);
    EXPECT_FALSE(memory.isUpgradeVisible());
    progress->newbie_finish_time(NOW - 6 * DAY);
    // Entering the view takes away the dot for its being new, so what lights it next can only be
    // the prize.
    memory.hasEnteredUpgradeView(true);
    EXPECT_FALSE(memory.hasUpgradePrizeNotify());
    progress->activity_upgrade({{1, LUserAchievements::PrizeReady}});
    EXPECT_TRUE(memory.hasUpgradePrizeNotify());
    // The callback runs when the server's reply arrives and not at the call, hence the reply
    // before the check.
    memory.setUpgradeActivityState([this] { heard.push_back("done"); });
    outbox.reply();
    EXPECT_THAT(heard, ElementsAre("done"));

    // With the packs for one and three friends taken, a fourth friend reaches nothing new; the
    // fifth does.
    progress->receiveInviteGiftpack({1, 3});
    progress->invitedUsers(4);
    EXPECT_FALSE(memory.invitationFriendAvailable());
    progress->invitedUsers(5);
    EXPECT_TRUE(memory.invitationFriendAvailable());
}

TEST_F(Hubs, TheExchangeDotNeedsAnAffordableOffer) {
    for (unsigned id : {101, 202}) addRow<LPropSpec>()->prop_id(id);
    addRow<LMainSpec>()->cardId(5);
    // One of the two copies is locked and cannot be traded, so only one card counts as payment.
    // That is why an offer for one copy lights the dot and an offer for two does not.
    memory.mainCards(
        parseAll<LUserCard>(R"([{"record_id": 1, "card_id": 5}, {"record_id": 2, "card_id": 5, "locked": true}])",
                            LUserCard::CharacterKind));
    memory.obtainProp(101, 2);
    memory.obtainProp(202, 1);
    memory.hostProfile()->cash(14);
    // The visit removes the dot for a new offer, leaving affordability as the only thing that can
    // light it.
    memory.lastEnterItemExchangeView(NOW);
    auto* offer = parse<LActivityExchange>(R"({"limit": 1, "is_red": true, "end_time": 2000000000})");
    memory.activityExchange().add(offer);

    // Both costs are paid together, so equal kinds are added up: 10 + 4 cash fits the 14 held and
    // 10 + 5 does not, and 2 + 1 of prop 101 exceeds the 2 held. A "0" as second cost is free, but
    // as first cost it means there is no offer. A kind that is not a payment, such as "vip", does
    // not stand in the way.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"cash,10", "cash,4", true},   {"cash,10", "cash,5", false},  {"p,101,2", "p,202,1", true},
        {"p,101,2", "p,101,1", false}, {"p,101,2", "cash,15", false}, {"m,5,1", "0", true},
        {"m,5,2", "", false},          {"0", "cash,1", false},        {"vip,3", "0", true}};
    for (const auto& [first, second, isLit] : cases) {
        offer->cost1(first);
        offer->cost2(second);
        EXPECT_EQ(memory.hasItemExchangeNotify(), isLit) << first << " and " << second;
    }
    offer->limit(0);
    EXPECT_FALSE(memory.hasItemExchangeNotify());
}

TEST_F(Hubs, TheTournamentAndTheLegend) {
    config.crossPVPAppear({2, 1});
    memory.pvpStatus(8);
    // One second short of six days since the newbie phase ended, so advancing the clock by a
    // single second is what makes the tournament appear.
    progress->newbie_finish_time(NOW - 6 * DAY + 1);
    EXPECT_FALSE(memory.crossPVPVisible());
    engine::clock::advance(1);
    EXPECT_TRUE(memory.crossPVPVisible());

    // The dot follows three values in turn: the champion lights it, the present flag puts it out,
    // and a record in the current list lights it again.
    memory.hasChampion(true);
    EXPECT_TRUE(memory.hasCrossPVPNotify());
    memory.pvpHasPresent(true);
    EXPECT_FALSE(memory.hasCrossPVPNotify());
    memory.curPVPRecords({1});
    EXPECT_TRUE(memory.hasCrossPVPNotify());

    memory.legendStatus(3);
    // The status alone is not enough for the legend dot; it takes a challenger rank as well.
    EXPECT_FALSE(memory.hasLegendNotify());
    memory.challengerRank(parse<LLegendRank>(R"({"user_id": 7})"));
    EXPECT_TRUE(memory.hasLegendNotify());
}

TEST_F(Hubs, ChristmasEndsOnTheServersClock) {
    // The end time is read in the server's zone: 15:00 at an offset of three hours is 12:00 UTC,
    // which is exactly now. The end itself still belongs to the event, and one second later it is
    // over.
    memory.timeZoneOffset(3 * HOUR);
    config.christmas_end_time("202311151500");
    EXPECT_TRUE(memory.isInChristmasTime());
    engine::clock::advance(1);
    EXPECT_FALSE(memory.isInChristmasTime());
}

TEST_F(Hubs, AnnouncementsOpenOnceADayOrWhenTheyChange) {
    memory.today(20231115);
    EXPECT_FALSE(memory.needAutoOpenEvents());
    memory.events(parseAll<LEvents>(R"([{"title": "a", "content": "b"}])"));
    // The stored hash covers title and content joined together, "a" and "b". While it matches, the
    // announcements open only if the last popup was on an earlier day; once the content changes
    // they open again on the same day.
    memory.lastEventsHash(mlib::md5_string("ab"));
    memory.lastPopupEvents(20231114);
    EXPECT_TRUE(memory.needAutoOpenEvents());
    memory.lastPopupEvents(20231115);
    EXPECT_FALSE(memory.needAutoOpenEvents());
    memory.events()[0]->content("c");
    EXPECT_TRUE(memory.needAutoOpenEvents());
}

TEST_F(Hubs, OnlyARiseOfAbilityIsShown) {
    memory.abilityMark(100);
    // The drop to 90 must not lower the mark, or the following 100 would be shown as a rise. Only
    // 130 exceeds the mark and is sent.
    for (unsigned ability : {90, 100, 130}) {
        memory.hostProfile()->ability(ability);
        memory.showAbility();
    }
    EXPECT_THAT(outbox.calls, ElementsAre("ability 100 to 130"));
}

TEST_F(Hubs, PurchasesLightTheirDotsUntilTheRewardIsTaken) {
    memory.hostProfile()->monthCardTime(NOW);
    EXPECT_FALSE(memory.hasActivitiesNotify());
    memory.hostProfile()->monthCardTime(NOW + 1);
    EXPECT_TRUE(memory.hasMonthCardNotify() && memory.hasActivitiesNotify());
    // Each reward is marked as taken before the next purchase is tried, because the hub dot joins
    // all of them and would otherwise stay lit from the one before.
    daily->hasRcvCash(true);

    auto* pack = addRow<LDepositGiftPackSpec>();
    pack->id(4);
    // The pack is due once the total deposit reaches 100, the limit included; 99 is one short.
    pack->expected(100);
    progress->total_cash_deposit(99);
    EXPECT_FALSE(memory.hasActivitiesNotify());
    progress->total_cash_deposit(100);
    EXPECT_TRUE(memory.hasDepositGiftPackNotify() && memory.hasActivitiesNotify());
    progress->receiv_deposit_giftpack().insert(4);

    memory.userGrowthFunds(parseAll<LUserGrowthFund>(R"([{"type": 1}])"));
    // A fund with a reward ready does not count until the player has bought the growth fund.
    memory.userGrowthFunds()[0]->canReceive(true);
    EXPECT_FALSE(memory.hasActivitiesNotify());
    memory.hostProfile()->growthFund(true);
    EXPECT_TRUE(memory.hasGrowthFundNotify() && memory.hasActivitiesNotify());
}

TEST_F(Hubs, AllRankingsButTheDepositOneLightTheHubUntilVisited) {
    const struct {
        const char* key;
        // A reference to the property inside memory, so that calling it in the loop records the
        // visit there and not in a copy.
        Property<unsigned>& visit;
        bool (LMemory::*hasDot)() const;
        bool lightsHub;
    } cases[] = {{"1", memory.lastEnterCampaignRankView, &LMemory::hasCampRankNotify, true},
                 {"2", memory.lastEnterBadgeRankView, &LMemory::hasBadgeRankNotify, true},
                 {"3", memory.lastEnterLevelRankView, &LMemory::hasPlayerLevelRankNotify, true},
                 {"4", memory.lastEnterDepositRankView, &LMemory::hasDepositRankNotify, false}};
    for (const auto& ranking : cases) {
        SCOPED_TRACE(ranking.key);
        // Replaces the competitions in each round, so only the ranking under test is open and no
        // other one can light the hub.
        memory.competitions(
            parse<LCompetitions>(mlib::format_text(R"({"%s": {"show_time": 2000000000}})", ranking.key)));
        EXPECT_TRUE((memory.*ranking.hasDot)());
        EXPECT_EQ(memory.hasActivitiesNotify(), ranking.lightsHub);
        ranking.visit(NOW);
        EXPECT_FALSE((memory.*ranking.hasDot)() || memory.hasActivitiesNotify());
    }
}

TEST_F(Hubs, TheBraveArenaDotNeedsItsStageAndAReset) {
    config.braveArenaResetCount(3);
    config.openStageBraveArena({3, 4});
    EXPECT_FALSE(memory.hasBraveArenaNotify());
    memory.hostProfile()->stage(5);
    EXPECT_TRUE(memory.hasBraveArenaNotify());
    // Five resets are more than the three allowed. The dot has to stay dark here too, and not only
    // when the two numbers are equal.
    daily->braveArenaResetCount(5);
    EXPECT_FALSE(memory.hasBraveArenaNotify());
}

}  // namespace
