#pragma once

#include "Classes/views/common/View.h"

/// Covers the screen while a request is under way. It blocks at once but shows only after a moment, so that a quick
/// reply does not make it flicker.
class LLoadingView : public FromLayout<LLoadingView, "LoadingView.ccbi"> {
public:
    /// A popup that stays when all popups are closed; whoever shows it closes it.
    static LLoadingView* show();

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<engine::Layer> viewContent;
    Ref<engine::Sprite> spriteLoading;
};
