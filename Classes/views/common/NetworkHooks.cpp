// The scenes and prompts that replies lead to. The alerts and the busy overlay are in WidgetHooks.cpp.

#include "Classes/network/ScreenHooks.h"
#include "Classes/views/boot/FirstCardScene.h"
#include "Classes/views/boot/IntroScene.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/stages/LCashPromptView.h"
#include "Classes/views/stages/LCoinPromptView.h"
#include "engine/scene/Director.h"
#include "mlib/ccext/MScreenManager.h"

namespace screens {

void showCoinPrompt() {
    LCoinPromptView::showCoinPromptView();
}

void showCashPrompt() {
    LCashPromptView::showCashPromptView();
}

void restartAtBoot() {
    engine::director().replaceScene(IntroScene::scene());
}

void returnToLogin() {
    mlib::MScreenManager::closeAllPopups();
    engine::director().replaceScene(FirstCardScene::scene());
    FirstCardScene::onLoginError();
}

void returnToDreamlandEntry() {
    MainScene::switchToStage(STAGE_HOME);
    MainScene::switchTab(TAB_DREAMLAND);
}

void quitApp() {
    engine::director().end();
}

}  // namespace screens
