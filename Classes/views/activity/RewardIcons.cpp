/*
 * Sets up a row's reward icons and fills them: prepareRewardIcons fixes look and taps once, and
 * showRewards may then run for each new set of rewards.
 */
#include "Classes/views/activity/RewardIcons.h"

#include <algorithm>

#include "Classes/module/LReward.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LCardViewSmallWithNum.h"

namespace activity_rows {

void prepareRewardIcons(std::span<Ref<LCardViewSmallWithNum>> icons, float amountScale,
                        mlib::MControlListener* tooltips) {
    for (auto& counted : icons) {
        LCardViewSmall* icon = counted->viewCard();
        if (tooltips) {
            icon->listener(tooltips);
            icon->isIgnoreTips(false);
        }
        icon->hideBGIfDataEmpty(true);
        icon->setBGVisible(false);
        // Multiplies the present scale, so a second call on the same icons would shrink or grow
        // the count again.
        counted->lblNum()->setScale(counted->lblNum()->scale() * amountScale);
        // The data is read at the tap, so it is what showRewards set last.
        icon->addEventListener(
            LCardViewSmall::EVENT_TAPPED, [icon] { LReward::showDetail(icon->data()); }, counted.get());
    }
}

void showRewards(std::span<Ref<LCardViewSmallWithNum>> icons, const Array<LReward>& rewards) {
    // A null list counts as empty and hides every icon.
    const size_t shown = rewards ? std::min(rewards.size(), icons.size()) : 0;
    for (size_t i = 0; i < icons.size(); ++i) {
        icons[i]->setVisible(i < shown);
        if (i >= shown) continue;
        icons[i]->reward(rewards[i]);
        icons[i]->reloadData();
    }
}

}  // namespace activity_rows
