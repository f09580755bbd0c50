#pragma once

#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"

namespace engine {
class ProgressTimer;
}

/// The progress bar that covers the switch to a scene that takes long to build.
class LTransitionView : public FromLayout<LTransitionView, "TransitionView.ccbi"> {
public:
    Property<Ref<engine::ProgressTimer>> prog;

    void setProg(unsigned percent);

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
};
