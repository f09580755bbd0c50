/*
 * Shows the rewards in one grid over a background grid of ten slots, both filled when the popup
 * has entered, so the rewards must be set by then; closing brings the main scene back and tells
 * listeners.
 */
#include "Classes/views/shop/LShopRewardView.h"

#include "Classes/module/LReward.h"
#include "Classes/views/shared/LRewardView.h"
#include "Classes/views/shop/ShopParts.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LShopRewardView> LShopRewardViewLoader;

namespace {
constexpr size_t SLOT_COUNT = 10;
}

void LShopRewardView::bind(engine::Bindings& layout) {
    layout.member("viewReward", viewReward);
    layout.member("gridBg", gridBg);
    layout.tap("onCloseTapped", this, &LShopRewardView::onCloseTapped);
}

void LShopRewardView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    viewReward()->grid()->padding(0);
    gridBg()->padding(0);
    viewReward()->data(rewards());

    auto slots = Array<Node>::create();
    for (size_t index = 0; index < SLOT_COUNT; ++index) {
        slots.add(shop::createEmptySlot());
        // Slots behind a reward are hidden rather than left out, which keeps the others in place:
        // with 3 rewards, slots 0 to 2 vanish and 3 to 9 show.
        slots.last()->setVisible(index >= rewards().size());
    }
    gridBg()->nodes(slots);
    mlib::MScreenManager::refreshPriorityForPopup(this);
}

void LShopRewardView::onCloseTapped() {
    shop::setMainSceneVisible(true);
    dispatchEvent(EVENT_SHOP_REWARD_CLOSED);
    mlib::MScreenManager::closePopup(this);
}
