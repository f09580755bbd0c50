#pragma once

#include <span>

#include "engine/base/Prelude.h"

class LCardViewSmallWithNum;
class LReward;
namespace mlib {
class MControlListener;
}

// The reward icons that the activities' rows share.
namespace activity_rows {

/// Grounds hidden while empty, the count scaled, a reward's detail on a tap and, with a listener, tooltips.
void prepareRewardIcons(std::span<Ref<LCardViewSmallWithNum>> icons, float amountScale,
                        mlib::MControlListener* tooltips);
/// Shows the first rewards, as many as there are icons, and hides the other icons.
void showRewards(std::span<Ref<LCardViewSmallWithNum>> icons, const Array<LReward>& rewards);

}  // namespace activity_rows
