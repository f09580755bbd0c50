#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

class LUserMount;

/// The figures and sentences of the mount screens, apart from their drawing.
namespace mounts {

/// Speeds and talents: "%.2f".
std::string twoDecimals(double value);
/// A bonus fraction in percent: "%.1f%%".
std::string buffText(float fraction);
/// What one mount yields when broken down: "1" for a single entry, else "2~5". Empty without a range.
std::string stoneRangeText(const std::vector<unsigned>& range);
/// What the chosen mounts yield together. A mount of one entry counts one stone each way.
std::string breakDownYieldText(const std::vector<std::vector<unsigned>>& ranges);

/// The share in percent, cut toward zero, of each of three weights: raise, keep, lower. Nothing unless there are
/// exactly three that add up to more than 0.
std::optional<std::array<unsigned, 3>> speedChances(const std::vector<unsigned>& weights);

/// Where a mount below the five-star speed stands on its way to the next star.
struct StarProgress {
    unsigned star = 0;
    unsigned nextStar = 0;
    unsigned threshold = 0;  ///< speed in hundredths
    float percent = 0;       ///< of the way to it
};
StarProgress starProgress(const LUserMount& mount);

/// The message after one training.
std::string trainingMessage(int levelChange, double talent);
/// The message after a batch: "raised,kept,lowered" and the net change of level. A count that is missing is 0.
std::string batchTrainingMessage(const std::string& detail, int levelChange, double talent);

}  // namespace mounts
