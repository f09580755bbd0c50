#include <gtest/gtest.h>

#include "Classes/module/LUserFormation.h"
#include "Classes/views/arena/ArenaTeamRules.h"

namespace {

using Slots = std::vector<unsigned>;

LUserFormation* team(Slots slots, unsigned captain, int friendPos = 0) {
    auto* formation = LUserFormation::create();
    formation->slots(slots);
    formation->captain(captain);
    formation->friendPos(friendPos);
    return formation;
}

TEST(ArenaRules, TheDefenceKeepsItsStayersInPlaceAndGivesNewcomersTheFreeSlots) {
    const struct {
        Slots before, chosen, after;
    } cases[] = {
        {{1, 2, 3, 0, 0, 0}, {3, 2, 1}, {1, 2, 3, 0, 0, 0}},
        {{1, 2, 3, 0, 0, 0}, {3, 9, 1}, {1, 9, 3, 0, 0, 0}},
        // One let go and chosen again after a newcomer keeps his slot all the same.
        {{1, 2, 3, 0, 0, 0}, {8, 2}, {8, 2, 0, 0, 0, 0}},
        {{0, 4, 0, 0, 5, 0}, {7, 5, 6, 4}, {7, 4, 6, 0, 5, 0}},
    };
    for (const auto& [before, chosen, after] : cases) EXPECT_EQ(arena::placeChosen(before, chosen), after);
}

TEST(ArenaRules, TheBraveArenaEmptiesTheSlotsOfThoseLetGoBeforePlacingNewcomers) {
    const struct {
        Slots before, chosen, after;
    } cases[] = {
        {{0, 1, 0, 0, 4, 0}, {1, 4, 7}, {7, 1, 0, 0, 4, 0}},
        {{0, 1, 0, 0, 4, 0}, {4, 7, 8}, {7, 8, 0, 0, 4, 0}},
        {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& [before, chosen, after] : cases) EXPECT_EQ(arena::replaceChosen(before, chosen), after);
}

TEST(ArenaRules, TheSelectionStaysWithinTheSixSlots) {
    // A wanted slot that holds a card; an empty or impossible one gives way to the captain's.
    EXPECT_EQ(arena::selectionFor(*team({1, 2, 0, 0, 0, 0}, 2), 0, false), 0);
    EXPECT_EQ(arena::selectionFor(*team({1, 2, 0, 0, 0, 0}, 2), 3, false), 1);
    EXPECT_EQ(arena::selectionFor(*team({1, 2, 0, 0, 0, 0}, 2), 3, true), 3);
    EXPECT_EQ(arena::selectionFor(*team({1, 2, 0, 0, 0, 0}, 2), 9, true), 1);
    // A captain in no slot gives none, not -1 from a missing friend nor his place minus one beyond the six.
    EXPECT_EQ(arena::selectionFor(*team({1, 2, 0, 0, 0, 0}, 7), arena::NO_SLOT, false), arena::NO_SLOT);
    EXPECT_EQ(arena::selectionFor(*team({1, 2, 0, 0, 0, 0}, 7, 9), arena::NO_SLOT, false), arena::NO_SLOT);
    EXPECT_EQ(arena::selectionFor(*team({1, 2, 0, 0, 0, 0}, 7, 4), arena::NO_SLOT, false), 3);
}

TEST(ArenaRules, TheSelectionFollowsItsCardButNotOntoTheFriendsSlot) {
    EXPECT_EQ(arena::selectionAfterSwap(1, 1, 4, 5), 4);
    EXPECT_EQ(arena::selectionAfterSwap(4, 1, 4, 5), 1);
    EXPECT_EQ(arena::selectionAfterSwap(5, 1, 5, 5), 5);
    EXPECT_EQ(arena::selectionAfterSwap(2, 1, 4, 5), 2);
}

}  // namespace
