/*
 * Checks the arithmetic that pays for cards with two stacks, clone fragments and own fragments,
 * where a cap limits the clones in one card. The spending functions differ in which stack they use
 * up first, and the row functions apply the same limits to decide whether a row can fuse, opens
 * the batch dialog and which clone counts it gives.
 */
#include <gmock/gmock.h>

#include "Classes/views/props/FragmentRules.h"

namespace {

using namespace fragments;

TEST(FragmentRules, TheCapIsCutToAWholeNumber) {
    EXPECT_EQ(cloneCap(0.5f, 10), 5u);
    // 0.3 of 15 is 4.5, which gives 4.
    EXPECT_EQ(cloneCap(0.3f, 15), 4u);
    EXPECT_EQ(cloneCap(0.3f, 10), 3u);
    EXPECT_EQ(cloneCap(0, 10), 0u);
}

TEST(FragmentRules, ClonesFirstTakeAllTheCapAllowsEachTime) {
    const Spending three = clonesFirst(5, 25, 10, 3);
    EXPECT_EQ(three.cards, 3u);
    EXPECT_EQ(three.clones, 5u);  // 3, 2 and 0
    EXPECT_EQ(three.own, 25u);    // 7, 8 and 10
    // The first card takes 5 clones and 5 own fragments; the 2 and 7 left over make 9, one short
    // of a second card.
    const Spending one = clonesFirst(7, 12, 10, 5);
    EXPECT_EQ(one.cards, 1u);
    EXPECT_EQ(one.clones, 5u);
    // The optional last argument limits the cards: these stacks would pay for three. A need of 0
    // gives no cards rather than an endless number.
    EXPECT_EQ(clonesFirst(5, 25, 10, 3, 2).cards, 2u);
    EXPECT_EQ(clonesFirst(0, 0, 10, 5).cards, 0u);
    EXPECT_EQ(clonesFirst(9, 9, 0, 5).cards, 0u);
}

TEST(FragmentRules, OwnFragmentsFirstLeaveClonesForTheLastCard) {
    // Own fragments pay for two cards and leave 5. A third would need 5 clones, above the cap of
    // 3, so clones stay untouched, while clonesFirst gets three cards from the same stacks.
    const Spending two = ownFirst(5, 25, 10, 3);
    EXPECT_EQ(two.cards, 2u);
    EXPECT_EQ(two.clones, 0u);
    const Spending withClones = ownFirst(5, 15, 10, 5);
    EXPECT_EQ(withClones.cards, 2u);
    EXPECT_EQ(withClones.clones, 5u);
    EXPECT_EQ(withClones.own, 15u);
    EXPECT_EQ(ownFirst(5, 15, 10, 5, 1).clones, 0u);
    EXPECT_EQ(clonesOnly(25, 10).cards, 2u);
    EXPECT_EQ(clonesOnly(25, 10).clones, 20u);
}

TEST(FragmentRules, ARowSaysWhatOneFusionUsesAndWhichDialogOpens) {
    struct Case {
        unsigned clones, owned, need, cap;
        bool cloneCard, clonesFirst;
        bool fusible, batch;
        unsigned label, forOne;
    };
    // The batch dialog opens where the stacks pay for at least two cards. A clone card ignores the
    // cap: 19 clones make one card, 20 make two. With 9 clones and 4 owned, 6 are lacking, above
    // the cap of 5, so the label still says 6 but nothing can be fused.
    const Case cases[] = {
        {3, 8, 10, 5, false, false, true, false, 2, 2},  {5, 15, 10, 5, false, false, true, true, 0, 5},
        {0, 10, 10, 0, false, false, true, false, 0, 0}, {7, 12, 10, 5, false, true, true, false, 5, 5},
        {19, 0, 10, 5, true, false, true, false, 0, 0},  {20, 0, 10, 5, true, false, true, true, 0, 0},
        {9, 4, 10, 5, false, false, false, false, 6, 0}, {9, 6, 10, 5, false, false, true, false, 4, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(canFuse(c.clones, c.owned, c.need, c.cap, c.cloneCard), c.fusible) << c.clones << "/" << c.owned;
        EXPECT_EQ(opensBatch(c.clones, c.owned, c.need, c.cap, c.cloneCard, c.clonesFirst), c.batch)
            << c.clones << "/" << c.owned;
        // The last two columns are mere fillers for clone cards and are not compared.
        if (c.cloneCard) continue;
        EXPECT_EQ(rowCloneLabel(c.clones, c.owned, c.need, c.cap, c.clonesFirst), c.label)
            << c.clones << "/" << c.owned;
        EXPECT_EQ(rowClonesForOne(c.clones, c.owned, c.need, c.cap, c.clonesFirst), c.forOne)
            << c.clones << "/" << c.owned;
    }
}

}  // namespace
