/*
 * Checks where the player's own row stands in a ranking, and how ranks and bands are written.
 */
#include <gmock/gmock.h>

#include "Classes/views/missions/RankingRules.h"
#include "mlib/c++/MLocalizationManager.h"

namespace {

TEST(RankingRules, TheOwnRowItsRankAndTheBandTitles) {
    // Seventh of ten; twenty-fifth, on the eleventh row; unranked, on the last row.
    EXPECT_EQ(ranking::ownRow(7, 10), 6u);
    EXPECT_EQ(ranking::ownRow(25, 11), 10u);
    EXPECT_EQ(ranking::ownRow(0, 11), 10u);
    // An empty list has no last row to fall back on.
    EXPECT_EQ(ranking::ownRow(0, 0), std::nullopt);

    // The first three ranks have no text, just like no rank at all.
    const std::pair<unsigned, const char*> ranks[] = {{0, ""},    {3, ""},       {4, "4"},
                                                      {99, "99"}, {100, "100+"}, {150, "100+"}};
    for (const auto& [rank, text] : ranks) EXPECT_EQ(ranking::ownRankText(rank), text) << rank;

    EXPECT_EQ(ranking::bandTitle("1"), mlib::trf("第%s名", "1"));
    // Equal ends are written as a single place.
    EXPECT_EQ(ranking::bandTitle("2,2"), mlib::trf("第%s名", "2"));
    EXPECT_EQ(ranking::bandTitle("4,10"), mlib::trf("第%s-%s名", "4", "10"));
}

}  // namespace
