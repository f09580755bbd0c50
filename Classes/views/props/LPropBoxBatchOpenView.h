#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/props/AmountPicker.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewSmall;
class LUserProp;

/// The popup that opens several boxes of a stack, at most 99, in one request, and shows what came out.
class LPropBoxBatchOpenView : public FromLayout<LPropBoxBatchOpenView, "PropBoxBatchOpenView.ccbi">,
                              public mlib::MEventDispatcher {
public:
    static constexpr unsigned LARGEST_COUNT = 99;

    LUserProp* userProp() const { return stack; }
    /// Prepares the whole popup.
    void userProp(LUserProp* newStack);
    void reloadData();
    void updateInfo();
    void updateCount();
    /// The range 1 to the capped stack size.
    void updateValueLimit();
    /// The stack's amount, at most LARGEST_COUNT.
    unsigned getPropCount() const;
    unsigned currentAmount() const { return picker.amount(); }
    void onOpenTapped();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    AmountPicker picker{amount_styles::BOX_OPENING};
    Ref<LCardViewSmall> viewItem;
    Ref<engine::Label> lblName;
    Ref<engine::Label> lblDes;
    Ref<engine::Node> layerColor;
    Ref<engine::Node> layerNameDes;
    Ref<engine::Scale9Sprite> spriteBg;
    Ref<engine::Scale9Sprite> spriteInfoBg;
    Ref<engine::Node> layerInfo;
    Ref<engine::Button> btnClose;
    Ref<engine::Node> layerBtn;
    Ref<LUserProp> stack;
    float grownBy = 0;
};
