// The scenes and prompts that replies lead to. The alerts and the busy overlay are in WidgetHooks.cpp.

#include "Classes/network/ScreenHooks.h"
#include "Classes/utils/Transitions.h"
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

/// From the dreamland's battle, which the start of a closed dreamland leaves without a fight, by way of the loading
/// bar.
void returnToDreamlandEntry() {
    const auto toEntry = [] {
        MainScene::switchToStage(STAGE_HOME);
        MainScene::switchTab(TAB_DREAMLAND);
    };
    if (MainScene::getRunningView()) return toEntry();
    lutils::replace_scene_with_transition<MainScene>(toEntry);
}

void quitApp() {
    engine::director().end();
}

}  // namespace screens
