/*
 * Checks the texts and numbers of the mount views: chances, stone ranges, the way to the next star
 * and the messages after training. Speeds are kept in hundredths, so 1500 stands for 15.00.
 * Expected messages go through the same translation calls as the real ones, so the tests hold in
 * any language.
 */
#include <gmock/gmock.h>

#include "Classes/module/LUserMount.h"
#include "Classes/views/mounts/MountTexts.h"
#include "mlib/c++/MLocalizationManager.h"
#include "tests/support/SampleWorld.h"
#include "tests/support/ViewTest.h"

using namespace mounts;
using mlib::tr;
using mlib::trf;
using testing::Optional;

namespace {

class MountTexts : public support::ViewTest {
protected:
    /// The sample world's stars: 15.00, 30.00 and 50.00 of speed.
    MountTexts() { support::loadSampleWorld(); }

    static LUserMount* mount(unsigned speed, unsigned talent, unsigned level, unsigned breakthrough = 0) {
        auto* mount = LUserMount::create();
        mount->speed(speed);
        mount->talent(talent);
        mount->level(level);
        mount->bkth_level(breakthrough);
        return mount;
    }
};

TEST_F(MountTexts, TheChancesOfATrainingAreCutTowardZero) {
    using Chances = std::array<unsigned, 3>;
    // Each weight is taken as a share of their sum: 1 of 3 is 33.3 and is cut to 33, so the three
    // need not add up to 100.
    EXPECT_THAT(speedChances({50, 30, 20}), Optional(Chances{50, 30, 20}));
    EXPECT_THAT(speedChances({1, 1, 1}), Optional(Chances{33, 33, 33}));
    // No three weights, or none that count: the layout's text stays.
    EXPECT_EQ(speedChances({0, 0, 0}), std::nullopt);
    EXPECT_EQ(speedChances({60, 40}), std::nullopt);
}

TEST_F(MountTexts, AStoneRangeShowsOneForASingleEntryAndSumsForSeveral) {
    EXPECT_EQ(stoneRangeText({1, 1}), "1");
    EXPECT_EQ(stoneRangeText({2, 5}), "2~5");
    EXPECT_EQ(stoneRangeText({}), "");
    // Takes a list of ranges and adds up the lower and the upper ends: {2, 5} and {1, 1} give 3~6.
    // Equal sums shrink to one number, as with three times {1, 1}.
    EXPECT_EQ(breakDownYieldText({{2, 5}}), "2~5");
    EXPECT_EQ(breakDownYieldText({{2, 5}, {1, 1}}), "3~6");
    EXPECT_EQ(breakDownYieldText({{1, 1}, {1, 1}, {1, 1}}), "3");
    EXPECT_EQ(breakDownYieldText({{2, 5}, {1, 3}}), "3~8");
}

TEST_F(MountTexts, TheWayToTheNextStarUsesItsThreshold) {
    // Talent counts for each level after the first: 750 + 150 * 5 = 1500. That just reaches the
    // third star, and the bar shows 1500 of the 3000 for the fourth, which is 50 percent; it does
    // not start at zero from the last threshold.
    const StarProgress belowThree = starProgress(*mount(750, 150, 6));  // 15.00 reaches three stars
    EXPECT_EQ(belowThree.star, 3u);
    EXPECT_EQ(belowThree.nextStar, 4u);
    EXPECT_EQ(belowThree.threshold, 3000u);
    EXPECT_FLOAT_EQ(belowThree.percent, 50);
    const StarProgress two = starProgress(*mount(900, 0, 1));
    EXPECT_EQ(two.star, 2u);
    EXPECT_EQ(two.threshold, 1500u);
    EXPECT_FLOAT_EQ(two.percent, 60);
    // After a breakthrough the star is six and the first threshold is shown.
    EXPECT_EQ(starProgress(*mount(900, 0, 1, 1)).threshold, 1500u);
}

TEST_F(MountTexts, ABatchSumsUpItsCountsAndTheChangeOfSpeed) {
    // The counts are successes, unchanged and failures. The last line depends on the net number of
    // steps: 2 * 0.87 is an increase of 1.74, and -1 is a decrease written without its sign.
    const std::string raised = batchTrainingMessage("3,1,1", 2, 0.87);
    EXPECT_EQ(raised, trf("成功 %u 次", 3u) + "\n" + trf("不变 %u 次", 1u) + "\n" + trf("失败 %u 次", 1u) + "\n" +
                          trf("召唤兽速度增加 %s", std::string("1.74")));
    EXPECT_THAT(batchTrainingMessage("0,0,1", -1, 0.87),
                testing::EndsWith(trf("召唤兽速度降低 %s", std::string("0.87"))));
    EXPECT_THAT(batchTrainingMessage("0,2,0", 0, 0.87), testing::EndsWith(tr("召唤兽速度不变")));
    // Counts that the reply leaves out are none, not what lies beyond the text.
    EXPECT_EQ(batchTrainingMessage("4", 4, 1), batchTrainingMessage("4,0,0", 4, 1));
    EXPECT_EQ(batchTrainingMessage("", 0, 1), batchTrainingMessage("0,0,0", 0, 1));
}

TEST_F(MountTexts, OneTrainingSaysWhatItDid) {
    // Only the sign of the first argument chooses the sentence here, and the amount is left out
    // when nothing changed.
    EXPECT_EQ(trainingMessage(1, 0.87), trf("培养成功，召唤兽速度增加%s。", std::string("0.87")));
    EXPECT_EQ(trainingMessage(-1, 0.87), trf("培养失败，召唤兽速度降低%s。", std::string("0.87")));
    EXPECT_EQ(trainingMessage(0, 0.87), tr("好像什么也没有发生。"));
}

}  // namespace
