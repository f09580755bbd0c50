#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LTabTopForFunction;
class MScrollView;

/// The VIP privileges, the day VIP ends, and the button that opens or renews it through the deposit shop.
class LVIPView : public FromLayout<LVIPView, "VIPView.ccbi">, public mlib::MEventDispatcher {
public:
    void reloadData();
    /// A null text keeps the one shown.
    void setTips(const char* text);
    void updateSpriteArrow();

    void onEnterTransitionFinished() override;

    Property<Ref<engine::Label>> lblTips, lblVIP, lblTitle;
    Property<Ref<MScrollView>> scrollView;
    Property<Ref<engine::Layer>> layerControlView, layerHolder;
    Property<Ref<engine::Button>> btnConfirm, btnClose;
    Property<Ref<engine::Sprite>> spriteArrow, spriteVIP;
    Property<Ref<LTabTopForFunction>> tabTop;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void layOutTips();
};
