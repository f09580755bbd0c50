#include "Classes/views/stages/LCashPromptView.h"

#include "Classes/views/home/MainScene.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LCashPromptView> LCashPromptViewLoader;

namespace {
constexpr float MESSAGE_HEIGHT = 88;
}

LCashPromptView* LCashPromptView::showCashPromptView(int backTabMain, int backTabChild, engine::Object* backData) {
    auto* prompt = createWithCCB(engine::winSize());
    prompt->back_tab_main = backTabMain;
    prompt->back_tab_child = backTabChild;
    prompt->back_data = backData;
    prompt->adjustText(MESSAGE_HEIGHT);
    mlib::MScreenManager::popupWithAnimation(prompt);
    return prompt;
}

void LCashPromptView::bind(engine::Bindings& layout) {
    LShortagePrompt::bind(layout);
    layout.tap("onClickCancel", [this] { close(); });
    layout.tap("onClickConfirm", this, &LCashPromptView::onClickConfirm);
}

void LCashPromptView::onClickConfirm() {
    // A fight in progress has no shop to go to, and must not be left for one.
    MainScene* mainScene = MainScene::getRunningView();
    if (!mainScene) return close();

    // A detail popup may have hidden it. The change of tab closes every popup, this one too.
    mainScene->setVisible(true);
    if (back_tab_main == NO_TAB)
        MainScene::showDepositShop(TAB_HOME);
    else
        MainScene::showDepositShop(back_tab_main, back_tab_child, back_data);
}
