/*
 * Declares the sale popup, which needs its stack through items and its opener through infoBar
 * before it is shown. The picker holds the chosen amount, and the price is worked out from it and
 * the stack's spec.
 */
#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/props/AmountPicker.h"
#include "mlib/c++/MEventDispatcher.h"

class LPropInventoryDetailView;
class LPropViewSmall;
class LUserProp;

/// The popup that sells part of a prop stack, or all of it, for coins. After a sale the panel that opened it hears
/// EVENT_REFRESH_PROPS.
class LItemSellBatchView : public FromLayout<LItemSellBatchView, "ItemSellBatchView.ccbi">,
                           public mlib::MEventDispatcher {
public:
    LUserProp* items() const { return stack; }
    // Redraws the texts at once if the stack is not null; the slider is set only when the popup
    // has entered.
    void items(LUserProp* newStack);
    LPropInventoryDetailView* infoBar() const { return panel; }
    void infoBar(LPropInventoryDetailView* opener) { panel = opener; }

    void reloadData();
    void resetSlider();
    void adjustSell();
    void onSellTapped();

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    // Takes the amount as a parameter, so that a number still being typed can be priced.
    void showPrice(long long amount);
    void setButtonsEnabled(bool enabled);

    AmountPicker picker{amount_styles::SALE};
    Ref<LPropViewSmall> viewItem;
    Ref<engine::Label> lblName;
    Ref<engine::Label> lblDes;
    Ref<engine::Sprite> spriteSliderBG;
    Ref<engine::Node> layerSell;
    Ref<engine::Label> lblPriceTitle;
    Ref<engine::Node> layerIcon;
    Ref<engine::Sprite> iconCoin;
    Ref<engine::Label> lblPrice;
    Ref<engine::Button> btnSell;
    Ref<engine::Button> closeBtn;
    Ref<LUserProp> stack;
    // Weak, so the popup does not keep its opener alive; infoBar can therefore return null.
    engine::Weak<LPropInventoryDetailView> panel;
};
