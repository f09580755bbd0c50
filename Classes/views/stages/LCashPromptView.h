#pragma once

#include "Classes/utils/Tabs.h"
#include "Classes/views/stages/LShortagePrompt.h"

/// Tells the player that cash is short, and leads to the deposit shop.
class LCashPromptView : public FromLayout<LCashPromptView, "CashPromptView.ccbi", LShortagePrompt> {
public:
    /// The arguments say where the shop's back button leads; by default, home.
    static LCashPromptView* showCashPromptView(int backTabMain = NO_TAB, int backTabChild = NO_TAB,
                                               engine::Object* backData = nullptr);

private:
    void bind(engine::Bindings& layout) override;
    void onClickConfirm();

    int back_tab_main = NO_TAB;
    int back_tab_child = NO_TAB;
    Ref<engine::Object> back_data;
};
