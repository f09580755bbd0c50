#include "tools/bench/FrameComparison.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace {

using bench::FrameMillis;

constexpr std::size_t FRAMES = 160;
constexpr std::size_t PAIRS = 150;
constexpr std::size_t FRAMES_A_ROW = 18;

/// A list's work in a scroll: a plain frame, a row made every few frames, and a poll once a scroll at a moment of its
/// own.
struct Work {
    double frame = 0.15;
    double row = 0.3;
    double poll = 3;
};

FrameMillis framesOf(const Work& work, std::size_t pollAt) {
    FrameMillis millis(FRAMES, work.frame);
    for (std::size_t frame = 1; frame < FRAMES; frame += FRAMES_A_ROW) millis[frame] += work.row;
    millis[pollAt] += work.poll;
    return millis;
}

double total(const FrameMillis& millis) {
    return std::accumulate(millis.begin(), millis.end(), 0.0);
}

/// A machine that others share: it runs a stretch of frames up to twice as slow, and now and then a frame several
/// times as long.
class Machine {
public:
    explicit Machine(unsigned seed) : random_(seed) {}

    FrameMillis run(FrameMillis millis, bool isSpiky = true) {
        for (double& frame : millis) {
            if (chance(0.01)) speed_ = std::uniform_real_distribution(1.0, 2.0)(random_);
            frame *= speed_;
            if (isSpiky && chance(0.02)) frame *= std::uniform_real_distribution(2.0, 8.0)(random_);
        }
        return millis;
    }

    std::size_t anyFrame() { return std::uniform_int_distribution<std::size_t>(0, FRAMES - 1)(random_); }
    bool chance(double odds) { return std::bernoulli_distribution(odds)(random_); }

private:
    std::mt19937 random_;
    double speed_ = 1;
};

struct Case {
    const char* what;
    Work longWork;
    /// Whether only the long list's scrolls meet the machine's long frames, in a third of the pairs.
    bool isLongOnesSpiky = false;
};

/// The ratio of the work itself, without the machine, and the one measured through it.
std::pair<double, double> expectedAndMeasured(const Case& row, unsigned seed) {
    Machine machine(seed);
    std::vector<FrameMillis> longScrolls, shortScrolls;
    const std::size_t pollAt = FRAMES / 3;
    const double expected = total(framesOf(row.longWork, pollAt)) / total(framesOf(Work{}, pollAt));
    for (std::size_t pair = 0; pair < PAIRS; ++pair) {
        const bool isSpiky = !row.isLongOnesSpiky || pair % 3 == 0;
        longScrolls.push_back(machine.run(framesOf(row.longWork, machine.anyFrame()), isSpiky));
        shortScrolls.push_back(machine.run(framesOf(Work{}, machine.anyFrame()), !row.isLongOnesSpiky));
    }
    return {expected, bench::compareFrames(longScrolls, shortScrolls).ratio};
}

TEST(FrameComparison, TheLongListsFramesAreWeighedAgainstTheShortOnesWhateverTheMachineDoesMeanwhile) {
    const Case cases[] = {
        {"the same work", {}},
        {"every frame a tenth dearer", {.frame = 0.165, .row = 0.3, .poll = 3}},
        {"each row made dearer", {.frame = 0.15, .row = 0.45, .poll = 3}},
        {"a dearer poll", {.frame = 0.15, .row = 0.3, .poll = 4}},
        {"all of it a tenth dearer", {.frame = 0.165, .row = 0.33, .poll = 3.3}},
        {"long frames of the machine only in long scrolls", {}, true},
    };
    for (const Case& row : cases) {
        for (const unsigned seed : {1u, 2u, 3u}) {
            const auto [expected, measured] = expectedAndMeasured(row, seed);
            EXPECT_NEAR(measured, expected, 0.02) << row.what << ", seed " << seed;
        }
    }
}

TEST(FrameComparison, TypicalFramesAreTheMediansOfEachScrollsMeanAndNoPairsCompareAsNothing) {
    const std::vector<FrameMillis> longScrolls{{1, 3}, {2, 2}, {10, 10}}, shortScrolls{{1, 1}, {1, 1}, {1, 1}};
    const bench::FrameComparison comparison = bench::compareFrames(longScrolls, shortScrolls);
    EXPECT_DOUBLE_EQ(comparison.longMillis, 2);
    EXPECT_DOUBLE_EQ(comparison.shortMillis, 1);
    EXPECT_EQ(bench::compareFrames({}, {}).ratio, 0);
    // A short frame that took no time cannot be weighed against.
    EXPECT_EQ(bench::compareFrames({{1, 1}}, {{0, 1}}).ratio, 0);
}

}  // namespace
