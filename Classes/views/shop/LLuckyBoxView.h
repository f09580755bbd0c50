#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "mlib/ccext/MControl.h"

class LLuckyUnit;
class LReward;
class LShopConfigSpec;

/// What a bought box gave: the rewards fly onto ten slots, and a rare one first waits in the centre to be admired.
class LLuckyBoxView : public FromLayout<LLuckyBoxView, "LuckyBoxView.ccbi">,
                      public mlib::MEventDispatcher,
                      public mlib::MControlListener {
public:
    /// Call it before the view is shown. The player has the rewards already; those beyond the tenth are not shown.
    void setRewards(Array<LReward> granted, LShopConfigSpec* spec);

    void onEnter() override;
    void onExit() override;
    mlib::MToolTipPlacement onPrepareShowToolTip(mlib::MControl* control) override;

private:
    static constexpr size_t SLOT_COUNT = 10;

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onBuyAgainTapped();
    void onTapToContinue();
    void onUnitTapped(LLuckyUnit* unit);
    void close();

    void startEffect();
    void showCards();
    LLuckyUnit* createUnit(LReward* reward);
    void emitLuckyUnits();
    void addBorder(LLuckyUnit* unit, bool soul);
    void present(LLuckyUnit* unit);
    void flyToSlot(LLuckyUnit* unit);
    void continueEmitLuckyUnits(LLuckyUnit* unit);
    engine::Action* handOver(LLuckyUnit* unit);
    void updateBottomView();
    void showCoupon();

    std::array<Ref<engine::Node>, SLOT_COUNT> placeholderRewards;
    Ref<engine::Button> btnConfirm;
    Ref<engine::Button> btnTapToContinue;
    Ref<engine::Label> lblTapToContinue;
    Ref<engine::Node> viewChoose;
    Ref<engine::Node> layerAgain;
    Ref<engine::Label> lblCostValue;
    Ref<engine::Node> layerCoupon;
    Ref<engine::Label> lblRemainCash;
    Ref<engine::Sprite> iconSilverCoupon;
    Ref<engine::Sprite> iconGoldCoupon;
    Ref<engine::Sprite> iconSageCoupon;

    Array<LReward> rewards;
    Ref<LShopConfigSpec> item;
    unsigned showEffect = 0;
    std::array<Point, SLOT_COUNT> slotPositions;
    Array<LLuckyUnit> units;
    int emitIndex = -1;
    Ref<LLuckyUnit> presentingUnit;
    Ref<engine::Sprite> specialBackground;
};
