/*
 * Shows how a peak arena match or a replay ended, then leads back to the peak arena. Once the page
 * is in, reloadData hides both panels and, for a match, fills the one that fits the result; the
 * banner effect follows, and the info layer waits for it. Closing first asks the server to restore
 * the teams if they were changed for this fight, then switches the stage and the tab.
 */
#include "Classes/views/peak/LPeakArenaRewardView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/common/LGeneralRewardView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/peak/LPeakArenaView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Boxed.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;
using namespace engine::actions;

const LayoutLoader<LPeakArenaRewardView> LPeakArenaRewardViewLoader;

namespace {

constexpr float CLOSE_BLOCK_SECONDS = 0.3f;

}  // namespace

void LPeakArenaRewardView::bind(Bindings& layout) {
    layout.member("viewGeneral", viewGeneral);
    layout.member("viewVictory", victory.view);
    layout.member("viewInfoVictory", victory.info);
    layout.member("lblScore", victory.lblScore);
    layout.member("lblOldRank", victory.lblOldRank);
    layout.member("lblNewRank", victory.lblNewRank);
    layout.member("viewDefeat", defeat.view);
    layout.member("viewInfoDefeat", defeat.info);
    layout.member("lblLoseScore", defeat.lblScore);
    layout.member("lblLoseOldRank", defeat.lblOldRank);
    layout.member("lblLoseNewRank", defeat.lblNewRank);
    layout.member("spriteTo", spriteTo);
    layout.member("lblEqual", lblEqual);
    layout.tap("onCloseTapped", this, &LPeakArenaRewardView::onCloseTapped);
}

void LPeakArenaRewardView::onEnter() {
    Layer::onEnter();
    LAudio::stopAllMusic();
}

void LPeakArenaRewardView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
    // The value showEff returns is the wait before the info layer appears. This has to follow
    // reloadData, which hides both info layers.
    runAction(sequence(delay(viewGeneral->showEff(won())),
                       call([this] { (won() ? victory : defeat).info->setVisible(true); })));
    closeGuard.start();
}

void LPeakArenaRewardView::reloadData() {
    for (Panel* panel : {&victory, &defeat}) {
        panel->view->setVisible(false);
        panel->info->setVisible(false);
    }
    // For a replay both panels stay hidden, and neither score nor oldRank is read.
    if (isReplay()) return;

    const unsigned newRank = LMemory::SharedInstance()->peakArenaRank();
    (won() ? victory : defeat).show(score(), oldRank(), newRank);
    if (!won()) return;
    spriteTo->setVisible(true);
    lblEqual->setVisible(false);
    // A rank of 12 before and after hides spriteTo, shows lblEqual and paints the new rank white;
    // going from 12 to 9 keeps spriteTo.
    if (newRank == oldRank()) {
        spriteTo->setVisible(false);
        lblEqual->setVisible(true);
        victory.lblNewRank->setFillColor({255, 255, 255});
    }
}

void LPeakArenaRewardView::Panel::show(const std::string& text, unsigned oldRank, unsigned newRank) {
    view->setVisible(true);
    lblScore->setText(text);
    lblOldRank->setText(rankText(oldRank));
    lblNewRank->setText(rankText(newRank));
}

void LPeakArenaRewardView::onCloseTapped() {
    if (!closeGuard.allowsClosing()) return;
    lutils::disable_fullscreen(CLOSE_BLOCK_SECONDS);
    auto* memory = LMemory::SharedInstance();
    // The flag is cleared only by a successful reply, and the switch to the home stage does not
    // wait for it.
    if (memory->peakArenaChangeTempFormation()) {
        auto* request = LMessageCenter::SharedInstance()->recoverUserPeakArena();
        request->onSuccess([] { LMemory::SharedInstance()->peakArenaChangeTempFormation(false); });
        request->send();
    }
    MainScene::switchToStage(STAGE_HOME);
    // A replay passes the number of the records page as text; a match passes null.
    MainScene::switchTab(TAB_PEAK_ARENA, isReplay() ? make<String>(std::to_string(LPeakArenaView::RECORDS)) : nullptr);
}
