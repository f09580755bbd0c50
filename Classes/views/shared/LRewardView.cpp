/*
 * Turns an array of rewards into icons in a grid, and can also put the rewards into words for an
 * alert. Setting the data rebuilds the whole grid through reloadData, where battleType picks plain
 * or counted icons; both kinds pass through configure, which makes this view their tooltip
 * listener. The text functions are static and need no view.
 */
#include "Classes/views/shared/LRewardView.h"

#include "Classes/module/LReward.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LCardViewSmallWithNum.h"
#include "Classes/views/shared/RewardLooks.h"
#include "engine/scene/Director.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MScreenManager.h"

#include <algorithm>

const LayoutLoader<LRewardView> LRewardViewLoader;

namespace {

using mlib::MToolTipPosition;

/// By column, so that a tooltip stays over the grid.
constexpr MToolTipPosition TOOLTIP_POSITIONS[] = {MToolTipPosition::Left, MToolTipPosition::Left,
                                                  MToolTipPosition::Center, MToolTipPosition::Right,
                                                  MToolTipPosition::Right};

// Currencies and experience put the value before the name, as in "50 经验"; other rewards give their
// name alone. Spirit and Moon give an empty text, to which summaryOf still adds its line break.
std::string summaryLine(const LReward& reward) {
    const auto quantityOf = [&](const std::string& unit) { return std::to_string(reward.value()) + " " + unit; };
    switch (reward.type()) {
        case LReward::Spirit:
        case LReward::Moon: return "";
        case LReward::Exp: return quantityOf(mlib::tr("经验"));
        default: return currency_look(reward.type()) ? quantityOf(reward_name(reward)) : reward_name(reward);
    }
}

}  // namespace

void LRewardView::bind(engine::Bindings& layout) {
    layout.member("grid", grid);
    layout.tap("onCloseTapped", this, &LRewardView::onCloseTapped);
}

void LRewardView::onCloseTapped() {
    mlib::MScreenManager::closePopup(this);
}

void LRewardView::data(Array<LReward> newRewards) {
    rewards = newRewards;
    if (rewards) reloadData();
}

void LRewardView::reloadData() {
    auto icons = Array<Node>::create();
    for (auto* reward : rewards)
        icons.add(battleType() == COUNTED ? createCountedIcon(reward) : createPlainIcon(reward));
    grid()->nodes(icons);
}

void LRewardView::centreRows() {
    // Finds the smallest gap between an icon and the grid's right edge, which belongs to the
    // widest row. In a grid 548 wide whose widest row ends at 448 the gap is 100, so the grid
    // moves to x 50. The icons must be in the grid by then.
    float freeRight = grid()->width();
    for (const Node* icon : grid()->nodes())
        freeRight = std::min(freeRight, grid()->width() - icon->boundingBox().maxX());
    grid()->setPositionX(freeRight / 2);
}

void LRewardView::configure(LCardViewSmall* icon) {
    // The grid's priority is that of the popup which it may be in, whose backdrop would else take the touches.
    mlib::MScreenManager::setTouchPriorityForAllChildren(icon, grid()->touchPriority());
    icon->listener(this);
    icon->isSwallowsTouches(true);
    icon->isIgnoreTips(false);
    icon->hideBGIfDataEmpty(true);
    icon->setBGVisible(false);
    // Both callers run configure before the icon has its reward, so the reward is read at the tap
    // and not captured here.
    icon->addEventListener(
        LCardViewSmall::EVENT_TAPPED, [icon] { LReward::showDetail(icon->data()); }, this);
}

engine::Node* LRewardView::createPlainIcon(LReward* reward) {
    auto* icon = LCardViewSmall::createWithCCB(engine::winSize());
    // The mode goes in before the data, the same order that this view asks of its owner.
    icon->battleType(battleType());
    configure(icon);
    icon->data(reward);
    return icon;
}

engine::Node* LRewardView::createCountedIcon(LReward* reward) {
    auto* counted = LCardViewSmallWithNum::createWithCCB(engine::winSize());
    configure(counted->viewCard());
    counted->reward(reward);
    counted->reloadData();
    return counted;
}

mlib::MToolTipPlacement LRewardView::onPrepareShowToolTip(mlib::MControl* control) {
    const Array<Node> icons = grid()->nodes();
    // Without a tooltip the loop ends at once and the fallback below is returned.
    for (size_t index = 0; index < icons.size() && control->tooltip(); ++index) {
        // A plain icon is itself the grid's node, while a counted one lies inside it, hence the
        // two tests.
        if (control != icons[index] && !control->isDescendantOf(icons[index])) continue;
        // The remainder is the column, provided the grid has five to a row: index 7 is column 2,
        // in the centre.
        return {TOOLTIP_POSITIONS[index % std::size(TOOLTIP_POSITIONS)], control->tooltip()->contentSize(),
                control->scaleX()};
    }
    return {MToolTipPosition::ScreenCenter, {}, 0};
}

std::string LRewardView::summaryOf(Array<LReward> rewards) {
    std::string text = mlib::tr("你获得了：") + "\n";
    for (const auto* reward : rewards) text += summaryLine(*reward) + "\n";
    return text;
}

LAlertView* LRewardView::showAlertForRewards(Array<LReward> rewards, AudioEffect_t effect) {
    return LAlertView::ShowAlert(summaryOf(rewards), mlib::tr("任务奖励"), "", "", {}, false, effect);
}
