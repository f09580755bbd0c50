/*
 * Shows how an arena fight ended, on one panel for a victory and another for a defeat, and leads
 * back to the arena when closed. Both panels have the same structure, and the outcome picks the
 * one to fill. That happens once the entering transition is over; the general reward view then
 * plays its effect, and the panel's info appears after the time this effect reports.
 */
#include "Classes/views/battle/LArenaRewardView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/common/LGeneralRewardView.h"
#include "Classes/views/home/MainScene.h"
#include "engine/actions/Actions.h"
#include "engine/base/Boxed.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;
using namespace engine::actions;

const LayoutLoader<LArenaRewardView> LArenaRewardViewLoader;

namespace {

constexpr float RANK_GAP = 12.5f;
constexpr const char* RECORDS_PAGE = "2";

}  // namespace

void LArenaRewardView::bind(Bindings& layout) {
    layout.member("viewGeneral", viewGeneral);
    layout.member("viewVictory", victory.view);
    layout.member("viewInfoVictory", victory.info);
    layout.member("lblBadge", victory.lblBadge);
    layout.member("lblOldRank", victory.lblOldRank);
    layout.member("lblNewRank", victory.lblNewRank);
    layout.member("lblEqual", victory.lblEqual);
    layout.member("spriteTo", spriteTo);
    layout.member("viewDefeat", defeat.view);
    layout.member("viewInfoDefeat", defeat.info);
    layout.member("lblLoseBadge", defeat.lblBadge);
    layout.member("lblLoseOldRank", defeat.lblOldRank);
    layout.member("lblLoseNewRank", defeat.lblNewRank);
    layout.member("lblLosEqual", defeat.lblEqual);
    layout.tap("onCloseTapped", this, &LArenaRewardView::onCloseTapped);
}

void LArenaRewardView::onEnter() {
    Layer::onEnter();
    LAudio::stopAllMusic();
}

void LArenaRewardView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
    runAction(sequence(delay(viewGeneral->showEff(won())),
                       call([this] { (won() ? victory : defeat).info->setVisible(true); })));
    closeGuard.start();
}

void LArenaRewardView::reloadData() {
    // Both are hidden first, so that a replay shows neither view and a reload cannot leave the
    // other outcome's panel up.
    for (Panel* panel : {&victory, &defeat}) {
        panel->view->setVisible(false);
        panel->info->setVisible(false);
    }
    if (isReplay()) return;

    const unsigned newRank = LMemory::SharedInstance()->rank();
    (won() ? victory : defeat).show(badgeGot(), oldRank(), newRank);
    if (!won()) return;

    // The sprite and the equal sign share one spot, and just one of them shows: the sprite for a
    // changed rank, the sign for the same one. Only the victory panel has such a sprite.
    const bool hasMoved = newRank != oldRank();
    spriteTo->setPositionX(victory.lblEqual->positionX());
    spriteTo->setVisible(hasMoved);
    victory.lblEqual->setVisible(!hasMoved);
    if (!hasMoved) victory.lblNewRank->setFillColor({255, 255, 255});
}

/// The ranks are anchored on the right, the sign between them at its centre.
void LArenaRewardView::Panel::show(unsigned badges, unsigned oldRank, unsigned newRank) {
    view->setVisible(true);
    lblBadge->setText("+" + std::to_string(badges));
    lblOldRank->setText(rankText(oldRank));
    lblNewRank->setText(rankText(newRank));

    // Laid out from right to left, after the texts are set. With a sign 20 wide the reach is 22.5;
    // a new rank at 300 that is 60 wide puts the sign at 217.5 and the old rank at 195.
    const float reach = lblEqual->width() / 2 + RANK_GAP;
    lblEqual->setPositionX(lblNewRank->positionX() - lblNewRank->width() - reach);
    lblOldRank->setPositionX(lblEqual->positionX() - reach);
}

void LArenaRewardView::onCloseTapped() {
    if (!closeGuard.allowsClosing()) return;
    MainScene::switchToStage(STAGE_HOME);
    // Only a replay asks for a particular page of the tab.
    MainScene::switchTab(TAB_ARENA, isReplay() ? make<String>(RECORDS_PAGE) : nullptr);
}
