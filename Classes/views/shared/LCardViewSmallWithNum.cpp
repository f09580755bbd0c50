/*
 * Shows a reward as a card with its amount below. Entering the stage draws both through
 * reloadData, so a reward set later appears only once reloadData is called again.
 */
#include "Classes/views/shared/LCardViewSmallWithNum.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/utils/Rewards.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "engine/text/Label.h"

const LayoutLoader<LCardViewSmallWithNum> LCardViewSmallWithNumLoader;

namespace {
constexpr float KOREAN_SHIFT = -5;
}

void LCardViewSmallWithNum::bind(engine::Bindings& layout) {
    layout.member("viewCard", viewCard);
    layout.member("lblNum", lblNum);
}

void LCardViewSmallWithNum::onLoaded() {
    if (LMemory::SharedInstance()->language() == "ko-kr") lblNum()->setPositionX(lblNum()->positionX() + KOREAN_SHIFT);
}

void LCardViewSmallWithNum::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LCardViewSmallWithNum::reloadData() {
    // Without a reward the label is hidden with its old text, and the card is handed null.
    lblNum()->setVisible(reward() != nullptr);
    if (reward()) lblNum()->setText(lutils::get_reward_num(reward()));
    viewCard()->data(reward());
}
