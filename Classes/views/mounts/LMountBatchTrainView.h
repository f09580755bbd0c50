#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/props/AmountPicker.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewSmall;
class LPropSpec;
class LUserMount;

/// Trains a mount as many times as the player chooses, up to the stones held, in one request, and sums up what came
/// of it. It closes after any reply.
class LMountBatchTrainView : public FromLayout<LMountBatchTrainView, "MountBatchTrainView.ccbi">,
                             public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_SUCCESS = "event_mount_batch_train_success";

    Property<Ref<LUserMount>> userMount;
    LPropSpec* data() const { return stone; }
    /// The stone that training uses; shows it and starts again at one.
    void data(LPropSpec* row);

    void reloadData();
    unsigned getPropCount() const;
    AmountPicker& picker() { return amount; }
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onTrainTapped();
    void onCloseTapped();

    Ref<LPropSpec> stone;
    AmountPicker amount{amount_styles::BATCH_TRAINING};
    Ref<LCardViewSmall> viewItem;
    Ref<engine::Label> lblName, lblDes;
};
