/*
 * Plays the end banner of a duel, then uncovers the rewards and a blinking prompt. The result and
 * the rewards must be set before the enter transition ends, because the grid is filled then and
 * the banner is chosen by the result. The tap that closes the popup reads the same result to pick
 * the next screen.
 */
#include "Classes/views/duel/LDuelRewardView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/module/LReward.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/common/LGeneralRewardView.h"
#include "Classes/views/duel/LDuelRcvRwdView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LRewardView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Boxed.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;
using namespace engine::actions;

const LayoutLoader<LDuelRewardView> LDuelRewardViewLoader;

namespace {

constexpr float BLINK_SECONDS = 1.0f;
constexpr float TAP_GUARD_SECONDS = 0.3f;
/// The events hub's page of the duel.
constexpr const char* DUEL_PAGE = "5";

}  // namespace

void LDuelRewardView::bind(Bindings& layout) {
    layout.member("viewGeneral", viewGeneral);
    layout.member("layerReward", layerReward);
    layout.member("viewReward", viewReward);
    layout.member("lblTapToContinue", lblTapToContinue);
    layout.tap("onCloseTapped", this, &LDuelRewardView::onCloseTapped);
}

void LDuelRewardView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    LAudio::stopAllMusic();
    lblTapToContinue()->setVisible(false);
    // The blink changes the opacity and leaves visibility alone, so it can start now while the
    // label stays hidden until the banner is over.
    lblTapToContinue()->runAction(repeatForever(sequence(fadeIn(BLINK_SECONDS), fadeOut(BLINK_SECONDS))));
    reloadData();
    // The value that showEff returns is used as the delay, so the rewards appear when the banner's
    // time is up.
    runAction(sequence(delay(viewGeneral()->showEff(won())), call([this] {
                           layerReward()->setVisible(true);
                           lblTapToContinue()->setVisible(true);
                       })));
}

void LDuelRewardView::reloadData() {
    layerReward()->setVisible(false);
    // Null rewards become an empty array, so the grid is handed an array in either case.
    Array<LReward> shown = rewards_
                               ? rewards_.filtered([](const LReward* reward) { return reward->type() != LReward::Exp; })
                               : Array<LReward>::create();
    viewReward()->grid()->padding(0);
    viewReward()->battleType(LRewardView::COUNTED);
    viewReward()->data(shown);
    viewReward()->centreRows();
}

void LDuelRewardView::onCloseTapped() {
    // Holds off a second tap for 0.3 seconds while the screens change.
    lutils::disable_fullscreen(TAP_GUARD_SECONDS);
    if (won()) {
        mlib::MScreenManager::closePopup(this);
        mlib::MScreenManager::popup(LDuelRcvRwdView::createWithCCB(winSize()));
        return;
    }
    MainScene::switchToStage(STAGE_HOME);
    MainScene::switchTab(TAB_EVENTS, make<String>(DUEL_PAGE), true);
}
