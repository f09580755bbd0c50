#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LEffectView;

/// The framed window in which the reel reveals the protect event's award. It has no button: it closes when the reel
/// is done, and the award's preview stays.
class LRandomRewardView : public FromLayout<LRandomRewardView, "RandomRewardView.ccbi">, public mlib::MEventDispatcher {
public:
    /// Made at the window's size and shown over a clear backdrop.
    static LRandomRewardView* createRandomRewardView();

    LEffectView* effect() const;
    void effect(LEffectView* view);

    void onEnter() override;
    void onExit() override;

    Property<Ref<engine::Node>> node;
    Property<Ref<engine::Sprite>> bgFrame, maskGrey, upFrame, downFrame, blueFrame;

private:
    void bind(engine::Bindings& layout) override;

    Ref<LEffectView> effect_;
};
