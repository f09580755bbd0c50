#pragma once

#include <string>

#include "Classes/views/common/View.h"
#include "Classes/views/props/AmountPicker.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewSmall;
class LUserProp;

/// What a batch fuse reports to its opener, as the context of EVENT_GEM_BATCH_FUSE.
struct GemBatchFuseResult {
    unsigned count = 0;  ///< gems made
    std::string name;    ///< of the gem made
};

/// The popup that fuses sets of four gems of a stack, as many as the stack and the coins allow, in one request. It
/// closes itself and then posts EVENT_GEM_BATCH_FUSE, so its opener keeps it until then.
class LGemBatchFuseView : public FromLayout<LGemBatchFuseView, "GemBatchFuseView.ccbi">, public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_GEM_BATCH_FUSE = "EVENT_GEM_BATCH_FUSE";

    Property<Ref<LUserProp>> currentProp;

    void reloadData();
    void resetSlider();
    unsigned highest() const;

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onBatchFuseTapped();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showCost(long long fuses);
    void adjustCost();

    AmountPicker picker{amount_styles::GEM_FUSE};
    Ref<LCardViewSmall> viewItem;
    Ref<engine::Label> lblName;
    Ref<engine::Label> lblDes;
    Ref<engine::Node> layerCost;
    Ref<engine::Label> lblCostTitle;
    Ref<engine::Node> layerIcon;
    Ref<engine::Sprite> iconCoin;
    Ref<engine::Label> lblCost;
    Ref<engine::Sprite> spriteSliderBG;
    int perFuse = 0;
    unsigned coinLimit = 0;
};
