/*
 * Plays the result banner on entering, from the won flag that LProtectBattleScene sets beforehand,
 * and turns a close tap into a transition to the events tab of the home stage.
 */
#include "Classes/views/protect/LProtectBattleVictory.h"

#include "Classes/utils/Tabs.h"
#include "Classes/utils/Transitions.h"
#include "Classes/views/common/LGeneralRewardView.h"
#include "Classes/views/home/MainScene.h"
#include "engine/base/Boxed.h"

const LayoutLoader<LProtectBattleVictory> LProtectBattleVictoryLoader;

namespace {

/// The events hub's page of the protect event.
constexpr const char* PROTECT_PAGE = "4";

}  // namespace

void LProtectBattleVictory::bind(engine::Bindings& layout) {
    layout.member("viewGeneral", viewGeneral);
    layout.tap("onCloseTapped", this, &LProtectBattleVictory::onCloseTapped);
}

void LProtectBattleVictory::onEnter() {
    Layer::onEnter();
    playResultBanner(viewGeneral(), won(), closeGuard);
}

void LProtectBattleVictory::onCloseTapped() {
    // A tap is dropped as long as the guard, which onEnter handed to playResultBanner, does not
    // allow closing.
    if (!closeGuard.allowsClosing()) return;
    lutils::replace_scene_with_transition<MainScene>([] {
        MainScene::switchToStage(STAGE_HOME);
        MainScene::switchTab(TAB_EVENTS, engine::make<engine::String>(PROTECT_PAGE), true);
    });
}
