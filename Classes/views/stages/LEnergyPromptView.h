#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

/// Offers energy for cash. A purchase is announced as events::BUY_ENERGY_SUCCESS on the client state.
class LEnergyPromptView : public FromLayout<LEnergyPromptView, "EnergyPromptView.ccbi">, public mlib::MEventDispatcher {
public:
    /// Either button posts it, before the prompt closes.
    static constexpr const char* EVENT_ENERGY_PROMPT_CLOSE = "event_energy_prompt_close";

    /// Pops one up, modal and scaling in.
    static LEnergyPromptView* show();

    void setTitleVisible(bool visible);
    void reloadData();

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void close();
    void onConfirmTapped();

    Ref<engine::Label> lblTitle;
    Ref<engine::Label> lblText;
};
