#pragma once

#include "Classes/views/common/View.h"
#include "mlib/ccext/MControl.h"

namespace mlib {
class MGrid;
}
class LCardViewSmall;
class LReward;
class LShopConfigSpec;

/// The popup that shows what a chest of the shop may hold.
class LPreviewTreasureChestsRewards
    : public FromLayout<LPreviewTreasureChestsRewards, "PreviewTreasureChestsRewards.ccbi">,
      public mlib::MEventDispatcher,
      public mlib::MControlListener {
public:
    /// Posted just before the popup closes.
    static constexpr const char* EVENT_SHOP_REWARD_PREVIEW_CLOSED = "EVENT_SHOP_REWARD_PREVIEW_CLOSED";

    /// Set it before the popup is shown.
    Property<Ref<LShopConfigSpec>> item;
    Property<Array<LReward>> rewards;

    void reloadData();
    /// Whether the reward's icon has its amount underneath.
    static bool isShowNum(const LReward* reward);

    void onEnterTransitionFinished() override;
    mlib::MToolTipPlacement onPrepareShowToolTip(mlib::MControl* control) override;

private:
    void bind(engine::Bindings& layout) override;
    void onViewTapped(mlib::MEvent* event);
    void onConfirmTapped();

    engine::Node* createIcon(LReward* reward);
    void configure(LCardViewSmall* icon);
    void growToRows(size_t rows);

    Ref<mlib::MGrid> gridBg;
    Ref<engine::Scale9Sprite> spriteBg;
    Ref<engine::Scale9Sprite> spriteRwdBg;
    Ref<engine::Label> lblText;
    Ref<engine::Button> btnConfirm;
    float grownBy = 0;
};
