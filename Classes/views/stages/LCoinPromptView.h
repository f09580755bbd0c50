#pragma once

#include "Classes/views/stages/LShortagePrompt.h"

/// Tells the player that coins are short, and where to get more.
class LCoinPromptView : public FromLayout<LCoinPromptView, "CoinPromptView.ccbi", LShortagePrompt> {
public:
    static LCoinPromptView* showCoinPromptView();

private:
    void bind(engine::Bindings& layout) override;
};
