/*
 * Plays the win or defeat banner when the view enters, then leads a tap on close back to the
 * arena's tab on the home stage.
 */
#include "Classes/views/battle/LBraveArenaBattleResultView.h"

#include "Classes/utils/Tabs.h"
#include "Classes/views/common/LGeneralRewardView.h"
#include "Classes/views/home/MainScene.h"

const LayoutLoader<LBraveArenaBattleResultView> LBraveArenaBattleResultViewLoader;

void LBraveArenaBattleResultView::bind(engine::Bindings& layout) {
    layout.member("viewGeneral", viewGeneral);
    layout.tap("onCloseTapped", this, &LBraveArenaBattleResultView::onCloseTapped);
}

void LBraveArenaBattleResultView::onEnter() {
    Layer::onEnter();
    playResultBanner(viewGeneral(), won(), closeGuard);
}

void LBraveArenaBattleResultView::onCloseTapped() {
    // Taps do nothing until the guard, which onEnter hands to playResultBanner, permits closing.
    if (!closeGuard.allowsClosing()) return;
    MainScene::switchToStage(STAGE_HOME);
    MainScene::switchTab(TAB_BRAVE_ARENA);
}
