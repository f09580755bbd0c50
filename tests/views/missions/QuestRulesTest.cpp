/*
 * Checks with plain numbers which quest types show progress, how high a row is and when energy
 * would pass its cap.
 */
#include <gmock/gmock.h>

#include "Classes/views/missions/QuestRules.h"

namespace {

TEST(QuestRules, ProgressRowHeightAndTheEnergyWarning) {
    for (const unsigned type : {4u, 12u, 34u}) EXPECT_FALSE(quests::showsProgress(type)) << type;
    for (const unsigned type : {1u, 3u, 35u}) EXPECT_TRUE(quests::showsProgress(type)) << type;

    // The row is 73 higher than its content.
    EXPECT_EQ(quests::rowHeight(77), 150);
    EXPECT_EQ(quests::rowHeight(78), 151);

    EXPECT_FALSE(quests::exceedsEnergyCap(100, 20, 120));  // exactly at the cap
    EXPECT_TRUE(quests::exceedsEnergyCap(101, 20, 120));
    EXPECT_FALSE(quests::exceedsEnergyCap(500, 0, 120));  // never checked
}

}  // namespace
