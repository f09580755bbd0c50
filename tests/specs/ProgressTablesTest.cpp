/*
 * Checks how campaigns, stages, daily tasks, seven-day packs and world boss hours answer for a
 * given player and moment. Each test loads a few rows through the TablesTest fixture, puts the
 * player's state into the shared client memory where it matters, and asks lookups that combine the
 * two. Rows and state must be in place before the lookup that needs them. Several tests move the
 * frozen clock or change the player midway and ask again, so later expectations depend on the
 * steps above them.
 */
#include "tests/specs/TablesTest.h"

#include "Classes/module/LOperationalActivity.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserActivity.h"
#include "Classes/module/LUserDailyActive.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserWorldBossStatus.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LDailyActiveConfigsSpec.h"
#include "Classes/specs/LDailyActiveProgressConfigsSpec.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LFairyLandConfigSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LMountSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LSevenDayConfigsSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/specs/LWorldBossTimeSpec.h"

namespace {

using Campaign = LCampaignConfigSpec;
using Stage = LStageConfigSpec;

// Keeps the list order, so a comparison checks the sequence of rewards as well as their content.
auto typesAndValues(Array<LReward> rewards) {
    std::vector<std::pair<unsigned, unsigned>> pairs;
    for (auto* reward : rewards) pairs.emplace_back(reward->type(), reward->value());
    return pairs;
}

}  // namespace

TEST_F(TablesTest, MapPagesArePaddedOrRenumbered) {
    load<Campaign>(
        "(campaign_id, type, page, page_sequence, is_activity) VALUES (1, 1, 1, 1, 0), (2, 1, 1, 2, 0), (5, 1, 2, 1, 0),"
        "(203, 3, 1, 9, 0), (202, 3, 1, 5, 1), (201, 3, 1, 2, 0), (402, 7, 1, 1, 0), (401, 6, 3, 1, 0)");
    // Page 1 of type 1 has two rows. The flag true fills the page up to four with closed entries,
    // which come in the order 4, 3; false returns just the two real rows.
    const auto page = Campaign::getCampaignsByPageAndType(1, 1, true);
    EXPECT_THAT(column(page, &Campaign::page_sequence), ElementsAre(1, 2, 4, 3));
    EXPECT_THAT(column(page, &Campaign::isOpen), ElementsAre(true, true, false, false));
    EXPECT_EQ(page[3]->name(), "暂未开放");
    EXPECT_EQ(Campaign::getCampaignsByPageAndType(1, 1, false).size(), 2u);
    // The answer is 5 although ids run up to 402, so the campaigns of types 3, 6 and 7 do not
    // count here.
    EXPECT_EQ(Campaign::getMaxCampaignId(), 5u);
    EXPECT_EQ(Campaign::getMaxPageByType(1), 2u);
    EXPECT_EQ(Campaign::getDreamlandMaxPage(), 1u);
    EXPECT_EQ(Campaign::getDreamlandPages().at(3)[0]->campaign_id(), 401u);

    // Campaign 202 has is_activity 1 and is listed only while an activity that expects it is
    // running.
    auto* zone = LOperationalActivity::create();
    zone->expect(202);
    zone->startTime(MONDAY);
    zone->endTime(MONDAY + 10);
    memory->openSpecifiedInstanceZones(Array<LOperationalActivity>::create({zone}));
    EXPECT_THAT(column(Campaign::getCampaignsByPageAndType(1, 3, true), &Campaign::campaign_id),
                ElementsAre(201, 202, 203));
    // The end time is exclusive, so at MONDAY + 10 campaign 202 is gone again.
    engine::clock::advance(10);
    EXPECT_THAT(column(Campaign::getCampaignsByPageAndType(1, 3, true), &Campaign::campaign_id), ElementsAre(201, 203));
    // Campaign 203 was loaded with sequence 9. Listing the page renumbers it by position, and a
    // lookup by id shows the new number too.
    EXPECT_EQ(Campaign::getCampaignById(203)->page_sequence(), 2u);
}

TEST_F(TablesTest, StageCellsHaveTheirOwnGrammars) {
    load<LMainSpec>("(card_id) VALUES (100)");
    load<LEquipSpec>("(card_id) VALUES (5)");
    load<LMountSpec>("(id) VALUES (7)");
    load<LPropSpec>("(prop_id) VALUES (3)");
    load<Stage>(
        "(campaign, stage, reward_desc, stage_buff, legions, pre_stage, defeat) VALUES"
        "(1, 1, 'm100;e5;;mo7;moon50;p3;p404;mo', '1,500;;2;4,-30', 'a;b;', '12', '13,15')");
    auto* stage = Stage::getStage(1, 1);
    // The empty cell, the bare mo and p404, which has no LPropSpec row, give no reward. The longer
    // prefix has to win: moon50 is type 22, not a broken mo.
    EXPECT_THAT(typesAndValues(stage->rewards()),
                ElementsAre(Pair(1, 100), Pair(2, 5), Pair(19, 7), Pair(22, 50), Pair(3, 3)));
    // Buff 2 has no value and is dropped, but the empty piece after the last semicolon of legions
    // does count, so 'a;b;' gives 3.
    EXPECT_THAT(stage->buffs(), ElementsAre(ElementsAre(1, 500), ElementsAre(4, -30)));
    EXPECT_EQ(stage->legionCount(), 3u);
    // The single number in pre_stage plays on the first run only. The pair in defeat splits into
    // 13 for the first run and 15 for replays.
    EXPECT_THAT(stage->firstPlayConversations(), ElementsAre(12, 0, 0, 13));
    EXPECT_THAT(stage->replayConversations(), ElementsAre(0, 0, 0, 15));

    // The letters differ from those of a stage: m3 gives type 3 here, just as q3 does, while a
    // stage reads m as type 1. An empty description leaves the list null.
    load<LFairyLandConfigSpec>("(floor, reward_desc) VALUES (1, 'mo7;m3;q3;p404'), (2, '')");
    EXPECT_THAT(typesAndValues(LFairyLandConfigSpec::getSpec(1)->rewards()),
                ElementsAre(Pair(19, 7), Pair(3, 3), Pair(3, 3)));
    EXPECT_FALSE(LFairyLandConfigSpec::getSpec(2)->rewards());
}

TEST_F(TablesTest, StagesKnowWhereThePlayerStands) {
    load<Campaign>("(campaign_id, type) VALUES (101, 2), (102, 2), (201, 3), (100, 4)");
    load<Stage>(
        "(campaign, stage, type) VALUES (102, 2, 2), (102, 3, 2), (102, 1, 2), (101, 2, 2), (201, 1, 3), (100, 1, 4), (9, 1, 1)");
    memory->hostProfile(LUser::create());
    memory->achievements(LUserAchievements::create());
    memory->hostProfile()->campaignElite(102);
    memory->hostProfile()->stageElite(2);
    memory->achievements()->campaignElite(101);

    // With the player at 102-2, stage 1 is behind, stage 2 is open but not passed, and stage 3 is
    // new. Campaign 9 has a stage but no campaign row and must still answer false twice.
    const struct {
        unsigned campaign, stage;
        bool isNew, isNext;
    } cases[] = {{102, 1, false, false}, {102, 2, false, true}, {102, 3, true, false}, {101, 2, false, false},
                 {201, 1, false, false}, {100, 1, false, true}, {9, 1, false, false}};
    for (const auto& each : cases) {
        auto* stage = Stage::getStage(each.campaign, each.stage);
        EXPECT_THAT(std::pair(stage->isNew(), stage->isOpenNotPass()), Pair(each.isNew, each.isNext))
            << each.campaign << "-" << each.stage;
    }
    EXPECT_TRUE(Campaign::getCampaignById(102)->isNew());
    // Raising the achievement to 102 ends the newness of the campaign and of stage 102-3, although
    // the player's own stage is still 2.
    memory->achievements()->campaignElite(102);
    EXPECT_FALSE(Campaign::getCampaignById(102)->isNew());
    EXPECT_FALSE(Stage::getStage(102, 3)->isNew());

    EXPECT_THAT(column(Stage::getStages(102), &Stage::stage), ElementsAre(3, 2, 1));
    EXPECT_EQ(Stage::getLastStageIndex(102, 2), 2u);
    // First is judged within the type: 101-2 is the lowest loaded stage of type 2 and qualifies
    // despite its number, while 102-1 does not.
    EXPECT_TRUE(Stage::getStage(101, 2)->isFirstStage(2));
    EXPECT_FALSE(Stage::getStage(102, 1)->isFirstStage(2));
}

TEST_F(TablesTest, DailyLimitsDependOnTheStagesKind) {
    configure("('stage_hero_limit', 5)");
    // LIMIT is an SQL keyword, so the column name has to be quoted.
    load<Stage>(
        "(campaign, stage, type, \"limit\") VALUES (1, 1, 1, 0), (101, 1, 2, 3), (201, 1, 3, 2), (301, 1, 10, 0)");
    auto* doubling = LUserActivity::create();
    doubling->type(24);
    doubling->endTime(MONDAY + 10);
    memory->userActivities().add(doubling);
    memory->dailyInfo(LUserDailyInfo::create());
    const auto left = [](unsigned campaign) { return Stage::getStage(campaign, 1)->getLeftTimes(); };

    memory->dailyInfo()->heroStageCount(2);
    // The activity of type 24 doubles the limit of the type 2 stage, 3 * 2 = 6, but not that of
    // the type 3 stage. The type 10 stage draws on the setting instead: 5 - 2 = 3.
    EXPECT_THAT((std::vector{left(1), left(101), left(201), left(301)}), ElementsAre(1, 6, 2, 3));
    engine::clock::advance(10);
    // Nine uses against a limit of 5 must stop at 0, not go below it. The doubling ends at this
    // very second, so campaign 101 is back at 3.
    memory->dailyInfo()->heroStageCount(9);
    EXPECT_THAT((std::vector{left(101), left(301)}), ElementsAre(3, 0));
}

TEST_F(TablesTest, DailyTasksToClaimComeFirst) {
    using Task = LDailyActiveConfigsSpec;
    using Box = LDailyActiveProgressConfigsSpec;
    load<Task>(
        "(id, rank, times, score, forward_page) VALUES (1, 1, 1, 10, ''), (2, 1, 5, 10, ''), (3, 5, 1, 1, ''), (4, 2, 1, 1, '1,2,8')");
    // With no rows loaded the maximum is 1, not 0.
    EXPECT_EQ(Box::getMaxExpectValue(), 1u);
    load<Box>("(expect) VALUES (80), (30), (50)");
    auto* today = LUserDailyActive::create();
    today->task_received({1});
    today->t_camp_normal(1);
    today->t_camp_special(1);
    today->t_arena(1);
    today->progress(50);
    today->received({30});
    memory->dailyActive(today);

    // Rank alone would put tasks 1 and 2 in front. Task 1 is already received and goes last, and 4
    // precedes 3 by its lower rank.
    EXPECT_THAT(column(Task::getAllSpecs(), &Task::id), ElementsAre(4, 3, 2, 1));
    EXPECT_THAT(Task::getRecords()[0]->forward_page(), ElementsAre(1, 2, 8));
    // A task's score counts once for each repetition: 1 * 10 + 5 * 10 + 1 * 1 + 1 * 1 = 62.
    EXPECT_EQ(Task::getTotalScore(), 62u);
    const auto boxes = Box::getAllSpecs();
    // The boxes are sorted to 30, 50, 80. At progress 50 the first is received (2), the second is
    // reached exactly and can be claimed (1), and the third is out of reach (0).
    EXPECT_THAT((std::vector{boxes[0]->getState(), boxes[1]->getState(), boxes[2]->getState()}), ElementsAre(2, 1, 0));
    EXPECT_EQ(Box::getMaxExpectValue(), 80u);
}

TEST_F(TablesTest, SevenDayPacksWaitForTheirDay) {
    using Pack = LSevenDayConfigsSpec;
    // An empty table must not count as everything received.
    EXPECT_FALSE(Pack::isReceiveAllPacks());
    load<Pack>("(day) VALUES (3), (1), (2)");
    memory->achievements(LUserAchievements::create());
    // Two login days with only pack 1 claimed leave pack 2 waiting. Claiming both is still not
    // done, because the table has a third day.
    const struct {
        unsigned days;
        std::set<unsigned> claimed;
        bool waiting, done;
    } cases[] = {{2, {1}, true, false}, {2, {1, 2}, false, false}, {3, {1, 2, 3}, false, true}};
    for (const auto& each : cases) {
        memory->achievements()->sevenDayLogin(each.days);
        memory->achievements()->receive_seven_day_packs(each.claimed);
        EXPECT_THAT(std::pair(Pack::isCanReceivePacks(), Pack::isReceiveAllPacks()), Pair(each.waiting, each.done));
    }
    EXPECT_THAT(column(Pack::getAllSevenDayConfigs(), &Pack::day), ElementsAre(1, 2, 3));
}

TEST_F(TablesTest, TheWorldBossKeepsTheServersHours) {
    // The value works as minutes: with an ability of 5, Monday's end moves from 21:00 to 23:00,
    // which leaves five hours at 18:00 and one at 22:00.
    configure("('world.boss_life', 120)");
    load<LWorldBossTimeSpec>(
        "(day, start_time, end_time, boss_id) VALUES (1, '1800', '2100', 1), (2, '1200', '1300', 2),"
        "(2, '1800', '2100', 3), (7, '0930', '1000', 7), (0, '0000', '2359', 9), (4, '1', '', 4)");
    memory->worldBossStatus(LUserWorldBossStatus::create());
    // Hours count from Monday midnight, so 38 is Tuesday 14:00 and -14.5 is Sunday 09:30, which
    // uses the row of day 7 and not that of day 0. At 46 the answer is zero because Wednesday has
    // no row and the search does not reach Thursday. Thursday's start '1' means 01:00.
    const struct {
        double hour;
        int ability;
        bool running;
        double hoursLeft;
        unsigned boss;
        bool extended;
    } cases[] = {{17, 0, false, 1, 1, false},    {18, 0, true, 3, 1, false},  {18, 5, true, 5, 1, false},
                 {22, 0, false, 14, 2, true},    {22, 5, true, 1, 1, false},  {23.5, 0, false, 12.5, 2, false},
                 {38, 0, false, 4, 3, false},    {46, 0, false, 0, 0, false}, {72, 0, false, 1, 4, false},
                 {-14.5, 0, true, 0.5, 7, false}};
    for (const auto& each : cases) {
        engine::clock::freeze(MONDAY + static_cast<int>(each.hour * HOUR));
        memory->worldBossStatus()->battleAbility(each.ability);
        // The last value is true at 22:00 without ability: the next boss is already named while
        // the two extra hours still run. By 23:30 they are over.
        const auto [running, seconds, boss, extended] = LWorldBossTimeSpec::isStartWorldBoss();
        EXPECT_EQ(std::tuple(running, seconds, boss, extended),
                  std::tuple(each.running, each.hoursLeft * HOUR, each.boss, each.extended))
            << each.hour;
        EXPECT_EQ(LWorldBossTimeSpec::timeLeftForWorldBossStart(), running ? 0 : seconds);
    }
    engine::clock::freeze(MONDAY + 18 * HOUR);
    // At the exact second of the start this gives zeros, and one second later the window that is
    // open, whereas isStartWorldBoss already counts 18:00 as running.
    EXPECT_THAT(LWorldBossTimeSpec::getNextBossTime(), Pair(0, 0));
    engine::clock::advance(1);
    EXPECT_THAT(LWorldBossTimeSpec::getNextBossTime(), Pair(MONDAY + 18 * HOUR, MONDAY + 21 * HOUR));
}
