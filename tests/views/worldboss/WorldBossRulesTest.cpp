/*
 * Tests the pure rules behind the world boss panel and the ranking lists, with times passed in as
 * numbers, so no clock or scene is needed.
 */
#include <gtest/gtest.h>

#include "Classes/views/shared/RankPanes.h"
#include "Classes/views/worldboss/WorldBossRules.h"

namespace {

using worldboss::PanelState;

// The checks have an order: schedule, boss, time left, then health. With -5 seconds and no health
// the boss is expired, not killed.
TEST(WorldBossRules, ThePanelFollowsTheScheduleTheBossAndItsLife) {
    const struct {
        worldboss::BossFacts facts;
        PanelState state;
    } cases[] = {
        {{false, 800, 600, 100}, PanelState::Waiting},  // a boss of an ended window waits with the schedule
        {{true, 0, 0, 0}, PanelState::NoBoss},         {{true, 800, 0, 100}, PanelState::Expired},
        {{true, 800, -5, 0}, PanelState::Expired},     {{true, 800, 1, 0}, PanelState::Killed},
        {{true, 800, 1, -20}, PanelState::Killed},     {{true, 800, 1, 1}, PanelState::Alive},
    };
    for (const auto& each : cases) EXPECT_EQ(worldboss::panelState(each.facts), each.state);
}

TEST(WorldBossRules, LifeAndCoolDownCountFromTheServersClockAndAnUnknownOwnerHasNoCoolDown) {
    // The life is given in minutes: 1000 + 60 * 60 = 4600, which is 10 after 4590.
    EXPECT_EQ(worldboss::lifeLeft(1000, 60, 1000 + 3590), 10);
    EXPECT_EQ(worldboss::lifeLeft(1000, 60, 1000 + 3700), -100);
    const std::map<unsigned, unsigned> record{{7, 5000}};
    // Five minutes from 5000 end at 5300, so 200 seconds remain at 5100.
    EXPECT_EQ(worldboss::coolDownLeft(record, 7, 5, 5100), 200);
    EXPECT_EQ(worldboss::coolDownLeft(record, 7, 5, 5400), -100);
    EXPECT_LE(worldboss::coolDownLeft(record, 8, 5, 5100), 0);
}

TEST(WorldBossRules, TheHealthPercentIsTruncatedDoesNotWrapAndIsZeroWithoutAMaximum) {
    EXPECT_EQ(worldboss::hpPercent(1200, 5000), 24);
    EXPECT_EQ(worldboss::hpPercent(1, 3), 33);
    // Multiplying by 100 first would overflow 32 bits; the exact 95.2 becomes 95.
    EXPECT_EQ(worldboss::hpPercent(2000000000, 2100000000), 95);
    EXPECT_EQ(worldboss::hpPercent(0, 0), 0);
    EXPECT_EQ(worldboss::hpPercent(500, 0), 0);
}

TEST(RankPanes, AShortRankingIsFilledUpWithEmptyRowsAndAnEmptyOneHasNone) {
    // A ranking with entries gets at least 22 rows.
    const struct { size_t entries, rows; } cases[] = {{0, 0}, {1, 22}, {3, 22}, {21, 22}, {22, 22}, {30, 30}};
    for (const auto& each : cases) EXPECT_EQ(ranks::rowCount(each.entries), each.rows) << each.entries;
}

}  // namespace
