/*
 * Turns mount figures into the strings and numbers that the mount screens show. The functions keep
 * no state: callers pass in ranges, weights or results, and only starProgress reads the shared
 * config. Input of the wrong size gives an empty text, no value or zero counts instead of an
 * error.
 */
#include "Classes/views/mounts/MountTexts.h"

#include <numeric>

#include "Classes/module/LUserMount.h"
#include "Classes/specs/LConfig.h"
#include "engine/base/Text.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"

using mlib::tr;
using mlib::trf;

namespace mounts {

std::string twoDecimals(double value) {
    return engine::format("%.2f", value);
}

std::string buffText(float fraction) {
    return engine::format("%.1f%%", fraction * 100);
}

std::string stoneRangeText(const std::vector<unsigned>& range) {
    if (range.size() < 2) return "";
    if (range[0] == range[1]) return "1";
    return engine::format("%d~%d", range[0], range[1]);
}

// Low and high ends are summed apart, and the text is built anew at each mount. {1,1} and then
// {2,5} give low 1 + 2 = 3 and high 1 + 5 = 6, so "3~6".
std::string breakDownYieldText(const std::vector<std::vector<unsigned>>& ranges) {
    unsigned low = 0, high = 0;
    std::string text;
    for (const auto& range : ranges) {
        if (range.size() < 2) continue;
        if (range[0] == range[1]) {
            ++low;
            ++high;
            text = low == high ? engine::format("%d", high) : engine::format("%d~%d", low, high);
        } else {
            low += range[0];
            high += range[1];
            text = engine::format("%d~%d", low, high);
        }
    }
    return text;
}

// Because each share is cut, the three may add up to less than 100: weights 1, 1, 1 give 33, 33,
// 33.
std::optional<std::array<unsigned, 3>> speedChances(const std::vector<unsigned>& weights) {
    if (weights.size() != 3) return std::nullopt;
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    if (total <= 0) return std::nullopt;
    std::array<unsigned, 3> chances{};
    for (std::size_t index = 0; index < 3; ++index)
        chances[index] = static_cast<unsigned>(std::max(weights[index] * 100.0 / total, 0.0));
    return chances;
}

StarProgress starProgress(const LUserMount& mount) {
    auto* config = LConfig::sharedInstance();
    StarProgress progress;
    progress.star = mount.getStar();
    progress.nextStar = progress.star + 1;
    // The threshold is that of the next star, so a mount of 3 stars is measured against
    // mountSpeed4.
    switch (progress.star) {
        case 3: progress.threshold = config->mountSpeed4(); break;
        case 4: progress.threshold = config->mountSpeed5(); break;
        default: progress.threshold = config->mountSpeed3(); break;
    }
    // The first 100 turns the speed into hundredths, the second makes a percentage: speed 12.5
    // against 2500 gives 1250 / 2500 * 100 = 50. A threshold of 0 leaves the percent at 0 and
    // avoids the division.
    if (progress.threshold > 0)
        progress.percent = static_cast<float>(mount.getFinalSpeed() * 100.0 / progress.threshold * 100.0);
    return progress;
}

std::string trainingMessage(int levelChange, double talent) {
    if (levelChange >= 1) return trf("培养成功，召唤兽速度增加%s。", twoDecimals(talent));
    if (levelChange < 0) return trf("培养失败，召唤兽速度降低%s。", twoDecimals(talent));
    return tr("好像什么也没有发生。");
}

// Here the talent is multiplied by the net change, unlike after a single training. A change of -2
// at talent 0.5 shows "1.00", as the sentence itself tells that the speed fell.
std::string batchTrainingMessage(const std::string& detail, int levelChange, double talent) {
    std::array<unsigned, 3> counts{};
    const auto pieces = mlib::split_string(detail, ",");
    for (std::size_t index = 0; index < counts.size() && index < pieces.size(); ++index)
        counts[index] = mlib::value_from_string<unsigned>(pieces[index]);
    std::string last;
    if (levelChange >= 1)
        last = trf("召唤兽速度增加 %s", twoDecimals(talent * levelChange));
    else if (levelChange < 0)
        last = trf("召唤兽速度降低 %s", twoDecimals(talent * -levelChange));
    else
        last = tr("召唤兽速度不变");
    return trf("成功 %u 次", counts[0]) + "\n" + trf("不变 %u 次", counts[1]) + "\n" + trf("失败 %u 次", counts[2]) +
           "\n" + last;
}

}  // namespace mounts
