#pragma once

#include <vector>

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LIAPProductSpec;
class MScrollView;
namespace mlib {
class MIAPTask;
}

/// The month card: bought for real money, it gives a fixed sum of cash to claim once a day until it runs out; buying
/// again makes it last longer.
class LMonthCardView : public FromLayout<LMonthCardView, "MonthCardView.ccbi">, public mlib::MEventDispatcher {
public:
    ~LMonthCardView() override;

    Property<Ref<LIAPProductSpec>> spec;

    /// In seconds; zero or less once the card has run out or was never bought.
    long getLeftTime() const;
    void setScrollView();
    void reloadData();
    void updateSpriteArrow();

    void onEnterTransitionFinished() override;
    void onExit() override;

    Property<Ref<engine::Label>> lblleftTimeDes, lblLeftTime, lblBuyDes, lblPrice, lblRcvDes, lblRcvStatus, lblTips;
    Property<Ref<engine::Sprite>> spriteBuyIcon, spriteRcvIcon, spriteArrow;
    Property<Ref<engine::Button>> btnBuy, btnReceive;
    Property<Ref<engine::Layer>> layerHolder, layerControlView;
    Property<Ref<MScrollView>> scrollView;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onBuyTapped();
    void onReceiveTapped();

    std::vector<mlib::MIAPTask*> iapTasks;
    Point leftTimeDesPos;
};
