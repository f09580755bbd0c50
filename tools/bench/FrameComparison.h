#pragma once

// How the frames of one scroll compare with those of another, taken in turn on a machine that others share.
//
// The same frame's time moves with the machine: the processor runs the whole process slower or faster by half for
// tenths of a second as others start and stop, and a single frame is now and then several times as long when the
// thread is pushed off its processor. So the two are scrolled in pairs, one of each, one after the other, and only
// frames of the same pair are compared: a pair's frames are sorted, from the cheapest to the dearest, and the long
// one's frame of each rank is weighed against the short one's of that rank. For each rank the typical weight over
// all pairs counts, the median, so that what the machine did to a few pairs is set aside. Sorting keeps the work that
// comes once a scroll at a moment of its own, as a chat's poll does: in most pairs it is the dearest frame of both.
// The ranks are added up by the share of a short scroll's time that each takes.

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace bench {

/// Milliseconds, frame by frame, of one scroll.
using FrameMillis = std::vector<double>;

struct FrameComparison {
    /// The long scroll's frame time against the short one's: above 1 when the long one costs more.
    double ratio = 0;
    /// The typical frame of each: the median, over its scrolls, of a scroll's mean frame.
    double longMillis = 0;
    double shortMillis = 0;
};

namespace frames {

inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

inline double typicalMean(const std::vector<FrameMillis>& scrolls) {
    std::vector<double> means;
    for (const FrameMillis& scroll : scrolls)
        if (!scroll.empty())
            means.push_back(std::accumulate(scroll.begin(), scroll.end(), 0.0) / static_cast<double>(scroll.size()));
    return median(std::move(means));
}

}  // namespace frames

/// The scrolls of the same index make a pair; each has as many frames as the others. Pairs whose short scroll has a
/// frame that took no time at all are left out.
inline FrameComparison compareFrames(const std::vector<FrameMillis>& longScrolls,
                                     const std::vector<FrameMillis>& shortScrolls) {
    FrameComparison comparison{.longMillis = frames::typicalMean(longScrolls),
                               .shortMillis = frames::typicalMean(shortScrolls)};
    const std::size_t pairs = std::min(longScrolls.size(), shortScrolls.size());
    if (pairs == 0) return comparison;
    const std::size_t ranks = longScrolls.front().size();
    // By rank: the long frame against the short one in each pair, and the short frame's share of its pair's level.
    std::vector<std::vector<double>> ratios(ranks), shares(ranks);
    for (std::size_t pair = 0; pair < pairs; ++pair) {
        FrameMillis longOne = longScrolls[pair], shortOne = shortScrolls[pair];
        if (longOne.size() != ranks || shortOne.size() != ranks) continue;
        std::sort(longOne.begin(), longOne.end());
        std::sort(shortOne.begin(), shortOne.end());
        if (shortOne.front() <= 0) continue;
        FrameMillis both = longOne;
        both.insert(both.end(), shortOne.begin(), shortOne.end());
        const double level = frames::median(std::move(both));
        for (std::size_t rank = 0; rank < ranks; ++rank) {
            ratios[rank].push_back(longOne[rank] / shortOne[rank]);
            shares[rank].push_back(shortOne[rank] / level);
        }
    }
    double weighed = 0, weights = 0;
    for (std::size_t rank = 0; rank < ranks; ++rank) {
        if (ratios[rank].empty()) continue;
        const double weight = frames::median(std::move(shares[rank]));
        weighed += frames::median(std::move(ratios[rank])) * weight;
        weights += weight;
    }
    comparison.ratio = weights > 0 ? weighed / weights : 0;
    return comparison;
}

}  // namespace bench
