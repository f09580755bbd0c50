/*
 * Fits the prompt's text to its message height before popping it up, and adds an OK button that
 * closes it to what the base class binds.
 */
#include "Classes/views/stages/LCoinPromptView.h"

#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LCoinPromptView> LCoinPromptViewLoader;

namespace {
constexpr float MESSAGE_HEIGHT = 130;
}

LCoinPromptView* LCoinPromptView::showCoinPromptView() {
    auto* prompt = createWithCCB(engine::winSize());
    prompt->adjustText(MESSAGE_HEIGHT);
    mlib::MScreenManager::popupWithAnimation(prompt);
    return prompt;
}

void LCoinPromptView::bind(engine::Bindings& layout) {
    LShortagePrompt::bind(layout);
    layout.tap("onClickOK", [this] { close(); });
}
