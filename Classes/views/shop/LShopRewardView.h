#pragma once

#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

namespace mlib {
class MGrid;
}
class LReward;
class LRewardView;

/// The popup that shows what a purchase or a box gave, on a board of ten slots.
class LShopRewardView : public FromLayout<LShopRewardView, "ShopRewardView.ccbi">, public mlib::MEventDispatcher {
public:
    /// Posted just before the popup closes.
    static constexpr const char* EVENT_SHOP_REWARD_CLOSED = events::SHOP_REWARD_CLOSED;

    /// Set it before the popup is shown.
    Property<Array<LReward>> rewards;
    Property<Ref<LRewardView>> viewReward;
    Property<Ref<mlib::MGrid>> gridBg;

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onCloseTapped();
};
