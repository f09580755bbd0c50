/*
 * Checks the player's own state and the records tied to it, from energy, levels and quests to
 * daily counters, missions and server entries. A test sets config and memory, builds a record from
 * JSON or takes the host's profile, and reads computed values back. Many answers depend on the
 * clock or on memory's day at the moment of reading, so moving either changes them without a new
 * parse. Several tests parse a second time, because fields differ in whether they keep or lose
 * their value when a key is missing.
 */
#include <zlib.h>
#include <climits>

#include "Classes/module/LComplexReward.h"
#include "Classes/module/LConnectInfo.h"
#include "Classes/module/LGUserCampaignRating.h"
#include "Classes/module/LMissions.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LSceneContext.h"
#include "Classes/module/LServerInfo.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserActivity.h"
#include "Classes/module/LUserDailyActive.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserDailyStageAdmission.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserOngoingCampaign.h"
#include "Classes/module/LUserPeakArena.h"
#include "Classes/module/LUserQuest.h"
#include "Classes/specs/LDailyActiveConfigsSpec.h"
#include "Classes/specs/LDailyActiveProgressConfigsSpec.h"
#include "Classes/specs/LQuestSpec.h"
#include "engine/base/Clock.h"
#include "engine/files/Plist.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"
#include "tests/module/SmallWorld.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Player = SmallWorld;

TEST_F(Player, EnergyRegeneratesUpToTheLimit) {
    set(config->userEnergyInterval, 360);
    set(config->userEnergyLimit, 60);
    auto* player = memory->hostProfile();
    player->energy(5);
    // Of the 800 seconds, 720 make two points and 80 count toward the third, hence 7 energy and
    // 280 seconds to wait. The time to a full bar is counted in whole intervals: (60 - 7) * 360 =
    // 19080.
    player->energyTick(NOW - 800);
    EXPECT_EQ(player->realEnergy(), 7u);
    EXPECT_EQ(player->energyCD(), 280);
    EXPECT_EQ(player->timeLeftForFullEnergy(), 19080);

    engine::clock::advance(100'000);
    EXPECT_EQ(player->realEnergy(), 60u);
    EXPECT_EQ(player->energyCD(), 0);

    // Energy above the limit is neither cut down nor raised, and there is nothing left to wait
    // for.
    player->energy(90);
    EXPECT_EQ(player->realEnergy(), 90u);
    EXPECT_EQ(player->timeLeftForFullEnergy(), 0);

    set(config->userEnergyInterval, 0);
    // An interval of 0 means no regeneration: the energy stays at 5 however old the tick is, and
    // INT_MAX stands for a bar that will not fill.
    player->energy(5);
    EXPECT_EQ(player->realEnergy(), 5u);
    EXPECT_EQ(player->timeLeftForFullEnergy(), INT_MAX);
}

// Energy that a reward brings between the server's counts: what had regenerated is counted first, as the server counts
// it, so that the gain shows on a bar that waiting has filled and the wait for a point already begun is kept.
TEST_F(Player, EnergyGainedCountsWhatHadRegeneratedFirst) {
    set(config->userEnergyInterval, 360);
    set(config->userEnergyLimit, 60);
    struct Case {
        unsigned energy;
        // Age of the last energy count at the moment the reward arrives.
        unsigned secondsAgo;
        unsigned gained;
        // Energy plus the points regenerated up to the limit, then the gain on top: 5 + 2 + 3 = 10
        // in the second case.
        unsigned shown;
        int secondsToNextPoint;
    };
    for (const Case& each : {Case{5, 100'000, 10, 70, 0},  // full by waiting, and over it with the gain
                             Case{5, 800, 3, 10, 280},     // two points regenerated; the third keeps its wait
                             Case{58, 800, 1, 61, 0},      // the regenerated points fill the bar
                             Case{90, 800, 5, 95, 0},      // above the limit nothing regenerates
                             Case{5, 0, 4, 9, 360}}) {
        // The cases share one host whose energy the previous reward has changed, so both energy
        // and tick are set again.
        auto* player = memory->hostProfile();
        player->energy(each.energy);
        player->energyTick(NOW - each.secondsAgo);
        memory->handleComplexRewards(json("{'type': 15, 'value': " + std::to_string(each.gained) + "}"), false);
        EXPECT_EQ(player->realEnergy(), each.shown) << each.energy << " " << each.secondsAgo;
        EXPECT_EQ(player->energyCD(), each.secondsToNextPoint) << each.energy << " " << each.secondsAgo;
    }

    // Spent back below the limit, a bar that was full waits a whole interval from the gain for its next point.
    auto* player = memory->hostProfile();
    player->energy(5);
    // The wait fills the bar to 60 and the gain lifts it to 70. If the reward left the tick this
    // old, lowering the energy to 50 would refill the bar at once.
    player->energyTick(NOW - 100'000);
    memory->handleComplexRewards(json("{'type': 15, 'value': 10}"), false);
    player->energy(50);
    engine::clock::advance(359);
    EXPECT_EQ(player->realEnergy(), 50u);
    engine::clock::advance(1);
    EXPECT_EQ(player->realEnergy(), 51u);
}

TEST_F(Player, OnlyTheHostsRisingLevelAsksForTheLevelUpView) {
    // This user reaches level 10 without being the host, so no view is asked for. For the host,
    // the later step from 1 to 2 is what raises the request.
    LUser::createWithJson(json("{'level': 10}"));
    memory->hostProfile()->parseJson(json("{'level': 1}"));
    EXPECT_FALSE(memory->shouldShowLevelUpView());
    memory->hostProfile()->parseJson(json("{'level': 2}"));
    EXPECT_TRUE(memory->shouldShowLevelUpView());
}

TEST_F(Player, LevelsCoinsAndName) {
    set(config->userMaxLevel, 3);
    auto* player = LUser::createWithJson(json("{'level': 1, 'coin': 50, 'extra_bag_cap': 5, 'random_id': 12345}"));
    EXPECT_FALSE(player->gainExp(9));
    // The two gains add up to 109 experience. Going from level 1 to 3 takes 30 of it, and the
    // remaining 79 is kept although 3 is the highest level.
    EXPECT_TRUE(player->gainExp(100));
    EXPECT_EQ(std::tuple(player->level(), player->exp(), player->energy()), std::tuple(3u, 79u, 11u));
    EXPECT_EQ(std::pair(player->supply(), player->getBagCap()), std::pair(30u, 39));
    // A refused payment must take nothing, or the exact payment of 50 after it would fail.
    EXPECT_FALSE(player->useCoin(51));
    EXPECT_TRUE(player->useCoin(50));
    EXPECT_EQ(player->coin(), 0);
    EXPECT_EQ(player->nickname(), mlib::tr("zu") + "12345");
}

TEST_F(Player, CardBagSlotsAreFoundByPosition) {
    // An entry holds the reward, whether it has been drawn, and its position. The position need
    // not match the place in the array: the first entry sits at 2, and no entry sits at 1.
    auto* player = LUser::createWithJson(json(R"({'card_bag': {'info': {'30': [
        [{'type': 11, 'value': 5}, true, 2], [{'type': 12, 'value': 6}, false, 0]]}}})"));
    EXPECT_EQ(player->getBagRewards(30).first()->value(), 5u);
    EXPECT_EQ(player->getPosReward(30, 0)->value(), 6u);
    EXPECT_TRUE(player->hasDrawed(30, 2));
    EXPECT_FALSE(player->hasDrawed(30, 0));
    EXPECT_FALSE(player->getPosReward(30, 1));
    // Here info is an empty array instead of an object keyed by bag. It must read as no bags, and
    // the rewards become null.
    player->parseJson(json("{'card_bag': {'info': []}}"));
    EXPECT_FALSE(player->getBagRewards(30));
}

TEST_F(Player, AchievementsDecodeBitmapsAndKeepWhatIsMissing) {
    // Bits are counted from the lowest, eight ids to a byte: 0x05 gives 0 and 2, and 0x8C gives 8
    // + 2, 8 + 3 and 8 + 7.
    const unsigned char bitmap[] = {0x05, 0x8C};
    unsigned char packed[64];
    // Goes in as the room available in packed and comes back from compress as the packed length,
    // which base64_encode needs below.
    uLongf size = sizeof packed;
    ASSERT_EQ(compress(packed, &size, bitmap, sizeof bitmap), Z_OK);
    auto reply = json("{'completed': '[3,1]', 'campaign': 4, 'camp_received_rwd': [2], 'dreamland': {'5': 2, '6': 9}}");
    reply["collection"] = mlib::base64_encode(packed, size);

    auto* done = LUserAchievements::createWithJson(reply);
    EXPECT_THAT(done->collection(), ElementsAre(0, 2, 10, 11, 15));
    EXPECT_EQ(done->getCardsGotNum(), 1);
    EXPECT_EQ(done->getPassedDreamlandNum(2), 1);
    EXPECT_EQ(done->getPassedDreamlandNum(3), 0);

    // AAAA decodes as base64 but is no zlib stream, so the collection is emptied and the error
    // logged. The cut-off completed text is logged too, yet its old list stays. Of the missing
    // keys, camp_received_rwd keeps its value while campaign falls to 0.
    done->parseJson(json("{'collection': 'AAAA', 'completed': '[3,', 'dreamland': []}"));
    EXPECT_THAT(log.text(), HasSubstr("uncompress error in loadAchievement"));
    EXPECT_THAT(log.text(), HasSubstr("parsing json error!"));
    EXPECT_THAT(done->collection(), IsEmpty());
    EXPECT_THAT(done->dreamland(), IsEmpty());
    EXPECT_THAT(done->completed(), ElementsAre(3, 1));
    EXPECT_THAT(done->campReceivedRwd(), ElementsAre(2));
    EXPECT_EQ(done->campaign(), 0u);
}

TEST_F(Player, QuestProgress) {
    memory->hostProfile()->level(15);
    memory->rank(80);
    memory->peakArenaRank(3);
    set(memory->weibo_id, "w");
    memory->dailyInfo(LUserDailyInfo::createWithJson(json("{'arena_rewarded': 1}")));
    memory->achievements(LUserAchievements::createWithJson(json(R"({'completed': '[99]', 'fuse_gem_id': '3101,3205',
        'continuous_login': 4, 'last_login': 9, 'login_bonus_claimed': 9, 'mount_train_max_speed': 2.9})")));
    memory->equipments(JsonView(json(R"([{'user_id': 7, 'card_id': 251}, {'user_id': 7, 'card_id': 240},
        {'user_id': 8, 'card_id': 260}])"))
                           .objects<LUserEquipCard>(28));

    // Quest 99 is completed: without repeat it is not measured and reads 0 with both conditions
    // met, while with repeat level 15 falls short of 50. For type 6 a lower rank is better, so 80
    // satisfies 100 but not 79, and a prerequisite of 0 asks for nothing. Type 7 compares the same
    // 80 the other way round. Type 25 matches whole ids, so 320 is not found in 3205.
    const struct {
        const char* row;
        unsigned value;
        bool isOffered, isReached;
    } cases[] = {
        {"1, 0, 1, '10', '20'", 15, true, false},   {"1, 0, 1, '16', '15'", 15, false, true},
        {"1, 0, 1, '', ''", 15, true, false},       {"99, 0, 1, '50', '50'", 0, true, true},
        {"99, 1, 1, '50', '50'", 15, false, false}, {"1, 0, 3, '1', '4'", 4, false, true},
        {"1, 0, 6, '100', '50'", 80, true, false},  {"1, 0, 6, '0', '80'", 80, true, true},
        {"1, 0, 6, '79', '50'", 80, false, false},  {"1, 0, 7, '100', '50'", 80, false, true},
        {"1, 0, 34, '0', '5'", 0, false, false},    {"1, 0, 12, '0', '1'", 0, true, false},
        {"1, 0, 25, '99', '3205'", 0, true, true},  {"1, 0, 25, '98', '320'", 0, false, false},
        {"1, 0, 26, '5', '5'", 0, true, true},      {"1, 0, 27, '1', '1'", 0, false, false},
        {"1, 0, 30, '0', '3'", 2, true, false},     {"1, 0, 33, '0', '1'", 1, true, true},
        {"1, 0, 35, '0', '1'", 0, true, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.row);
        // The table holds the row of the current case alone, which is why first() below fetches
        // the right spec.
        table<LQuestSpec>("quest_id, repeat, type, prerequisite, expected", std::string("(") + expected.row + ")");
        auto* quest = LUserQuest::create();
        quest->spec(LQuestSpec::getRecords().first());
        // Has to follow spec(), because the spec's type decides what is measured and its two texts
        // are what the value is held against.
        quest->udpate();
        EXPECT_EQ(quest->value(), expected.value);
        EXPECT_EQ(quest->isPrerequisiteMet(), expected.isOffered);
        EXPECT_EQ(quest->isExpectationMet(), expected.isReached);
    }
}

TEST_F(Player, YesterdaysCountersCountAsAFreshDay) {
    set(config->userEnergyPrice, "10,20,50");
    set(config->userArenaPrice, "1,2,3");
    set(config->arenaDailyLimit, 5);
    auto* day = LUserDailyInfo::createWithJson(json(R"({'last_update': 100, 'elite_stages': '3-2-2,3-2-2,13-2-2',
        'energy_bought': 7, 'arena_attack_bought': 1, 'arena_attack': 4, 'dreamland_count': {'5': 2},
        'bless_receive_time': '1234', 'guild_checkined_reward': [{'type': 24, 'value': 30}]})"));
    EXPECT_EQ(day->blessReceiveTime(), 1234);
    EXPECT_EQ(day->guildCheckinedReward()->amount(), 30u);
    // Asked twice without a parse in between, which shows that the stored day is compared with
    // memory's day at each reading.
    const auto answers = [day] {
        return std::vector{day->getStageCount(3, 2, 2), day->getEnergyPurchaseCost(), day->getArenaAttackPurchaseCost(),
                           day->getArenaTimesLeft(), day->getDreamlandLeftTimes(5)};
    };
    set(memory->today, 100);
    // On the same day 3-2-2 is found twice and 13-2-2 is not mistaken for it. Seven energy
    // purchases stay at the last price, 50, and one arena purchase leads to the second price. The
    // limit of 5 plus 1 bought less 4 used leaves 2 attacks.
    EXPECT_THAT(answers(), ElementsAre(2, 50, 2, 2, 1));
    // One day later the stored counters no longer count: prices start from the first entry, the
    // bought attack lapses with the used ones, and all 3 dreamland runs are back.
    memory->today(101);
    EXPECT_THAT(answers(), ElementsAre(0, 10, 1, 5, 3));
}

TEST_F(Player, AnOngoingSaleSetsTheEnergyPrice) {
    set(config->userEnergyPrice, "10,20");
    // While it runs, the activity's expect list replaces the configured prices, so the first
    // purchase costs 3. Twenty seconds later the sale is over and the config's 10 applies again.
    auto* sale = LUserActivity::createWithJson(json("{'type': 41, 'context': {'expect': '3,4'}}"));
    sale->startTime(NOW - 10);
    sale->endTime(NOW + 10);
    memory->userActivities(Array<LUserActivity>::create({sale}));
    auto* day = LUserDailyInfo::create();
    EXPECT_EQ(day->getEnergyPurchaseCost(), 3);
    engine::clock::advance(20);
    EXPECT_EQ(day->getEnergyPurchaseCost(), 10);
}

TEST_F(Player, DailyRecordsAnnounceANewDayOnlyWhenAsked) {
    const auto check = [this](auto* record, const char* event) {
        // The listener captures a local counter by reference, so it is registered under an owner
        // that belongs to this one call.
        const auto owner = makeRef<engine::Object>();
        int announced = 0;
        memory->addEventListener(
            event, [&] { ++announced; }, owner.get());
        // The first parse brings a new date but does not ask for an announcement, and the second
        // asks but repeats the date. Both conditions hold only for the third.
        record->parseJson(json("{'last_update': 1}"), false);
        record->parseJson(json("{'last_update': 1}"), true);
        EXPECT_EQ(announced, 0) << event;
        record->parseJson(json("{'last_update': 2}"), true);
        EXPECT_EQ(announced, 1) << event;
    };
    check(LUserDailyInfo::create(), "event_daily_date_changed");
    check(LUserDailyActive::create(), "event_daily_active_date_changed");
}

TEST_F(Player, ActivenessRewardsWaitUntilClaimed) {
    // Task 4 is counted by t_arena and needs two runs; task 19 is counted by t_camp_hero and needs
    // one.
    table<LDailyActiveConfigsSpec>("id, times, score", "(4, 2, 10), (19, 1, 20)");
    table<LDailyActiveProgressConfigsSpec>("expect", "(10), (30)");
    // A reward waits when a progress mark or a task is reached and its number is not among those
    // received. Progress 30 with 10 received leaves the second mark open, and a single t_camp_hero
    // leaves task 19 open.
    const std::pair<const char*, bool> cases[] = {
        {"{'progress': 9, 't_arena': 1}", false},         {"{'progress': 30, 'received': '10'}", true},
        {"{'progress': 30, 'received': '10,30'}", false}, {"{'t_camp_hero': 1, 'task_received': '4'}", true},
        {"{'t_arena': 2, 'task_received': '4'}", false},
    };
    for (const auto& [text, isWaiting] : cases) {
        memory->dailyActive(LUserDailyActive::createWithJson(json(text)));
        EXPECT_EQ(memory->dailyActive()->hasRewardCanReceive(), isWaiting) << text;
    }
    EXPECT_FLOAT_EQ(LUserDailyActive::createWithJson(json("{'progress': 10}"))->getTotalProgress(), 0.25f);
}

TEST_F(Player, RankSStagesSkipVipStagesForOthers) {
    // Rating 1 is the S rank. Stage 5-3 comes as a bare number instead of an object, must not
    // break the parse, and does not count as S.
    auto* rating =
        LGUserCampaignRating::createWithJson(json("{'rating': {'5-1': {'1': 1}, '5-2': {'1': 1}, '5-3': 4}}"));
    EXPECT_FALSE(rating->isCampAllRankS(5, 1));
    EXPECT_TRUE(rating->isCampAllRankSExceptVIP(5, 1));
    // Replaces the bare number with a rating for difficulty 1 alone, so difficulty 2 still reads
    // 0.
    rating->setRating(5, 3, 1, 1);
    EXPECT_TRUE(rating->isCampAllRankS(5, 1));
    EXPECT_EQ(rating->getRating(5, 3, 2), 0u);
    EXPECT_EQ(rating->getCampStageContainRankS(5, 1), 2u);
    // Stage 5-3 is the VIP stage: its S rank is left out of the count until the host's VIP time
    // lies in the future.
    memory->hostProfile()->vipTime(NOW + 100);
    EXPECT_EQ(rating->getCampStageContainRankS(5, 1), 3u);
}

TEST_F(Player, AdmissionsExpireWithTheServersDay) {
    // Midnight UTC on 14 November 2023, less an hour because the server's clock runs one hour
    // ahead.
    constexpr unsigned MIDNIGHT = 1'699'920'000 - 3600;
    set(memory->timeZoneOffset, 3600);
    auto* admission = LUserDailyStageAdmission::createWithJson(json("{'update_time': 20231114}"));
    EXPECT_EQ(admission->last_update_time_stamp(), MIDNIGHT);
    // Exactly one day after its midnight the admission is still valid, and one second later it is
    // not. A record without an update_time counts as expired.
    engine::clock::freeze(MIDNIGHT + 86400);
    EXPECT_FALSE(admission->isExpired());
    engine::clock::advance(1);
    EXPECT_TRUE(admission->isExpired());
    EXPECT_TRUE(LUserDailyStageAdmission::createWithJson(json("{}"))->isExpired());
}

TEST_F(Player, EachResurrectionCostsMore) {
    set(config->battleResurrectCost, 20);
    // The next resurrection is the third, so the price is 20 * (2 + 1).
    EXPECT_EQ(LUserOngoingCampaign::createWithJson(json("{'num_of_resurrection': 2}"))->getResurrectionCost(), 60);
}

TEST_F(Player, MissionPicksSurviveARefreshOfTheList) {
    const auto reply = json(R"({'vavud_mission': [{'id': 1, 'time': 1.5, 'reward_other': 'cash,5'}], 'missions': [
        {'record_id': 20, 'mission_id': 1, 'status': 1, 'reward_coin': 70},
        {'record_id': 21, 'mission_id': 1, 'status': 2, 'reward_coin': 80, 'formation': [4], 'finish_time': 1700000050},
        {'record_id': 22, 'mission_id': 9, 'status': 2, 'reward_coin': 90, 'finish_time': 1700000010},
        {'record_id': 23, 'mission_id': 1, 'status': 2, 'finish_time': 1699999900}]})");
    auto* missions = LMissions::createWithJson(reply);
    // The mission's time is given in hours: 1.5 * 3600 = 5400 seconds.
    EXPECT_EQ(missions->getMission(21)->missionDetail()->time(), 5400u);
    // Seconds left in ascending order, whatever the order of the reply. Mission 20 has no
    // finish_time and 23 ended 100 seconds ago, so neither is listed.
    EXPECT_THAT(missions->getAllLeftTime(), ElementsAre(10, 50));
    // Changes record 20 alone, although 21 shares its mission_id. Record 22 reads 0 despite its
    // reward_coin, as mission 9 is not in the vavud_mission list.
    missions->updateCoin(20, 33);
    EXPECT_THAT((std::vector{missions->getCoin(20), missions->getCoin(21), missions->getCoin(22)}),
                ElementsAre(33, 80, 0));

    // The reply carries no formation for 20, so this local pick has to survive a parse of the
    // mission list. Clearing sets its three slots to 0 and spares the formation the server sent
    // for 21. A full parseJson drops the pick altogether and leaves an empty list.
    missions->updateFormation(20, 1, 2, 3);
    missions->parseUserMissions(reply["missions"]);
    EXPECT_THAT(missions->getFormation(20), ElementsAre(1, 2, 3));
    missions->clearPendingAssignments();
    EXPECT_THAT(missions->getFormation(20), ElementsAre(0, 0, 0));
    EXPECT_THAT(missions->getFormation(21), ElementsAre(4));
    missions->parseJson(reply);
    EXPECT_THAT(missions->getFormation(20), IsEmpty());

    std::vector<int> spaced;
    // A time is kept when it lies more than 3600 seconds after the last one kept. From 10, 3610 is
    // exactly 3600 away and is dropped, while 3611 stays; 3700 is then too close to it.
    LMissions::FilterTimeByInterval({10, 3000, 3610, 3611, 3700, 9000}, spaced);
    EXPECT_THAT(spaced, ElementsAre(10, 3611, 9000));
}

TEST_F(Player, BoostingPricesEachStretchAtItsOwnRate) {
    set(config->missionTimePeriods, {3600, 7200});
    set(config->missionTimeKills, {60, 120, 240});
    auto* mission = LUserMission::createWithJson(json("{'finish_time': 10000}"));
    // The 9000 seconds left are priced in stretches: 3600 / 60 = 60, then 3600 / 120 = 30, then
    // 1800 / 240 = 7.5. The sum of 97.5 is rounded up.
    EXPECT_EQ(mission->getBoostCash(1000), 98u);
    // Half a unit still costs 1, while a mission already finished costs nothing.
    EXPECT_EQ(mission->getBoostCash(9970), 1u);
    EXPECT_EQ(mission->getBoostCash(10001), 0u);
    // With a single rate the whole time is priced by it: 9000 / 60 = 150.
    config->missionTimeKills({60});
    EXPECT_EQ(mission->getBoostCash(1000), 150u);
}

TEST_F(Player, SceneContextFindsAValueOnlyAsItsOwnKind) {
    auto* context = LSceneContext::create();
    unsigned count = 9;
    // Starts at a value that is not stored anywhere, so the final check can tell that a failed
    // load leaves the variable as it was.
    int offset = 9;
    double fraction = 0;
    bool flag = false;
    EXPECT_FALSE(context->loadParam(count, "tabMod"));
    context->saveParam(2u, "tabMod");
    context->saveParam(3, "signed");
    context->saveParam(-1.5, "offset");
    // The stored kind must match exactly, with no conversion: the unsigned 2 is not found as an
    // int or a bool, nor the int 3 as an unsigned or a double.
    EXPECT_FALSE(context->loadParam(offset, "tabMod") || context->loadParam(flag, "tabMod"));
    EXPECT_FALSE(context->loadParam(count, "signed") || context->loadParam(fraction, "signed"));
    EXPECT_TRUE(context->loadParam(count, "tabMod") && context->loadParam(fraction, "offset"));
    EXPECT_EQ(std::tuple(count, offset, fraction), std::tuple(2u, 9, -1.5));

    auto inner = makeRef<LSceneContext>();
    const Weak<LSceneContext> watched = inner;
    // The context takes its own reference, so the object lives on after inner lets go. Saving null
    // under the same name gives that reference up, and the weak pointer turns empty.
    context->saveParam(inner.get(), "subContext");
    inner.reset();
    EXPECT_EQ(context->object<LSceneContext>("subContext"), watched.get());
    context->saveParam(static_cast<engine::Object*>(nullptr), "subContext");
    EXPECT_FALSE(watched);
}

TEST_F(Player, ServersAndAccountEntries) {
    // The plist carries its numbers as strings, which are converted here. The api address is the
    // url with server.rs appended, so the url must end in a slash.
    auto* server = LServerInfo::serverInfoFromDict(engine::Plist::parse(
        "<plist><dict><key>serverId</key><string>3</string><key>url</key><string>http://h/</string>"
        "<key>serverStatus</key><string>1</string></dict></plist>"));
    EXPECT_EQ(server->serverId(), 3u);
    EXPECT_EQ(server->api(), "http://h/server.rs");
    EXPECT_TRUE(server->isBusy());

    // Builds the entries anew on each call, so the change to config or memory made just before it
    // shows in the result.
    const auto shownKinds = [] {
        std::vector<int> kinds;
        for (int kind = 0; kind <= 5; ++kind)
            if (LConnectInfo::init(static_cast<ThirdPartyName_t>(kind))->isShow()) kinds.push_back(kind);
        return kinds;
    };
    set(config->accountQQSupport, 1);
    EXPECT_THAT(shownKinds(), ElementsAre(0, 2, 4));
    set(memory->qq_id, "q");
    // Once memory holds a qq_id, the kinds 0 and 4 disappear from the list.
    EXPECT_THAT(shownKinds(), ElementsAre(2));
    EXPECT_TRUE(LConnectInfo::init(ThirdPartyName_t::QQ)->isConnect());
}

}  // namespace
