#include <gmock/gmock.h>

#include "Classes/views/deposit/GiftPackLayout.h"

using namespace giftpack;
using testing::ElementsAre;

namespace {

MATCHER_P2(At, x, y, "") {
    return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

TEST(GiftPackLayout, RowsOfThreeAreCentredWithGapsOfAtMostForty) {
    EXPECT_EQ(rowCount(0), 0);
    EXPECT_EQ(rowCount(3), 1);
    EXPECT_EQ(rowCount(7), 3);
    EXPECT_FLOAT_EQ(stuffHeight(1), 280);
    EXPECT_FLOAT_EQ(stuffHeight(7) - stuffHeight(6), 265);

    // One item is centred; two in a wide container keep 40 apart.
    EXPECT_THAT(itemPlaces(1, {580, 280}), ElementsAre(At(202.5f, 15)));
    EXPECT_THAT(itemPlaces(2, {700, 280}), ElementsAre(At(155, 15), At(370, 15)));
    // Three in a narrow container overlap, from the margin on.
    EXPECT_THAT(itemPlaces(3, {500, 280}), ElementsAre(At(15, 15), At(162.5f, 15), At(310, 15)));
    // Five: a full row, and a centred row of two beneath.
    const auto five = itemPlaces(5, {580, 545});
    EXPECT_THAT(five[3], At(95, 15));
    EXPECT_THAT(five[0], At(15, 280));
}

TEST(GiftPackLayout, FourItemsFormADiamond) {
    EXPECT_THAT(itemPlaces(4, {580, 545}), ElementsAre(At(15, 155), At(202.5f, 280), At(390, 155), At(202.5f, 15)));
}

}  // namespace

#include "Classes/views/deposit/GrowthFundRules.h"

namespace {

using namespace growthfund;

TEST(GrowthFundRules, AStepPaysATenthOfItsBaseAtTheRateInPlainDigits) {
    const struct {
        unsigned base, rate;
        const char* text;
    } cases[] = {
        {100, 60, "cash,600"},
        {5, 3, "cash,1.5"},
        {0, 60, "cash,0"},
        {100, 0, "cash,0"},
        // From a million on a stream would write 1e+06, which no reward text reads.
        {200000, 50, "cash,1000000"},
        {1234567, 30, "cash,3703701"},
    };
    for (const auto& [base, rate, text] : cases) EXPECT_EQ(cashReward(base, rate), text) << base << " x " << rate;
}

TEST(GrowthFundRules, StepsAreClaimedOrClaimableByTheirOwnMeasure) {
    EXPECT_EQ(stepState({10, 20}, 20, true), StepState::Claimed);
    EXPECT_EQ(stepState({10, 20}, 20, false), StepState::Claimed);
    EXPECT_EQ(stepState({10}, 30, true), StepState::Claimable);
    EXPECT_EQ(stepState({}, 30, false), StepState::NotReached);
}

TEST(GrowthFundRules, ClaimedStepsGoLastInTableOrder) {
    const std::vector<unsigned> levels{10, 20, 30, 40};
    EXPECT_THAT(unclaimedFirst(levels, {30, 10}, [](unsigned level) { return level; }), ElementsAre(20, 40, 10, 30));
    EXPECT_THAT(unclaimedFirst(levels, {}, [](unsigned level) { return level; }), ElementsAre(10, 20, 30, 40));
}

}  // namespace
