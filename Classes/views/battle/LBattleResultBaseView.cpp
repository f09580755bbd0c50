/*
 * Puts a fight's result on stage and turns a tap into a close event for the host. Entering the
 * scene plays the banner and starts the guard, and each later tap has to pass that guard before
 * the event goes out.
 */
#include "Classes/views/battle/LBattleResultBaseView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/utils/Blockers.h"
#include "Classes/views/common/LGeneralRewardView.h"
#include "engine/base/Clock.h"

const LayoutLoader<LBattleResultBaseView> LBattleResultBaseViewLoader;

std::string rankText(unsigned rank) {
    return rank == 0 ? "\u2014" : std::to_string(rank);
}

void ResultCloseGuard::start() {
    shownAt = engine::clock::now();
}

bool ResultCloseGuard::allowsClosing() const {
    constexpr int LEAST_SECONDS_SHOWN = 2;
    lutils::disable_fullscreen(0.3f);
    // A result shown at second 100 refuses a tap at 101 and lets one at 102 through.
    return engine::clock::now() >= shownAt + LEAST_SECONDS_SHOWN;
}

void playResultBanner(LGeneralRewardView* banner, bool won, ResultCloseGuard& guard) {
    LAudio::stopAllMusic();
    banner->showEff(won);
    guard.start();
}

void LBattleResultBaseView::bind(engine::Bindings& layout) {
    layout.member("viewGeneral", viewGeneral);
    layout.tap("onCloseTapped", this, &LBattleResultBaseView::onCloseTapped);
}

void LBattleResultBaseView::onEnter() {
    Layer::onEnter();
    playResultBanner(viewGeneral(), won(), closeGuard);
}

void LBattleResultBaseView::onCloseTapped() {
    if (closeGuard.allowsClosing()) dispatchEvent(EVENT_CLOSE_BATTLE_RESULT_VIEW);
}
