// The scenes and prompts that replies lead to. The alerts and the busy overlay are in WidgetHooks.cpp.

#include "Classes/network/ScreenHooks.h"
#include "Classes/utils/ComingSoon.h"
#include "Classes/views/home/MainScene.h"
#include "engine/scene/Director.h"
#include "mlib/ccext/MScreenManager.h"

namespace screens {

void showCoinPrompt() {
    comingSoon("LCoinPromptView");
}

void showCashPrompt() {
    comingSoon("LCashPromptView");
}

void restartAtBoot() {
    comingSoon("IntroScene");
}

void returnToLogin() {
    mlib::MScreenManager::closeAllPopups();
    comingSoon("FirstCardScene");
}

void returnToDreamlandEntry() {
    MainScene::switchToStage(STAGE_HOME);
    MainScene::switchTab(TAB_DREAMLAND);
}

void quitApp() {
    engine::director().end();
}

}  // namespace screens
