/*
 * Switches the fragment screen between its two pages and keeps the buttons in step. A tap goes
 * through switchMode, which stores the mode in curMod and calls reloadData; that shows one page,
 * hides the other and reloads the one in sight. Events from the pages, wired up in onLoaded, lead
 * to the same methods.
 */
#include "Classes/views/cards/LMainSceneFragmentView.h"

#include "Classes/utils/ViewEvents.h"
#include "Classes/views/cards/LCardBreakDownDetailView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/props/LFragmentFuseView.h"
#include "Classes/views/shared/LTabButton.h"
#include "Classes/views/shared/LTabTop.h"

const LayoutLoader<LMainSceneFragmentView> LMainSceneFragmentViewLoader;

void LMainSceneFragmentView::bind(engine::Bindings& layout) {
    layout.member("tabTopForList", tabTopForList);
    layout.member("fragmentFuseView", fragmentFuseView);
    layout.member("breakDownView", breakDownView);
    layout.member("btnBreakDown", btnBreakDown);
    layout.member("btnFuse", btnFuse);
    layout.tap("onFuseTapped", [this] { switchMode(MainSceneFragment_t::Fuse); });
    layout.tap("onBreakDownTapped", [this] { switchMode(MainSceneFragment_t::BreakDown); });
    layout.tap("onCloseTapped", [] { MainScene::switchTab(TAB_HOME); });
}

void LMainSceneFragmentView::onLoaded() {
    tabTopForList->tabTop()->adjustBtnBG(2);
    const auto showBreakDown = [this] { switchMode(MainSceneFragment_t::BreakDown); };
    fragmentFuseView()->addEventListener(events::SWITCH_CARDBREAKDOWN_TAB, showBreakDown, this);
    // While cards are being broken down the mode is BreakDown, so reloadData would refresh that
    // page alone. The fuse page is therefore reloaded directly.
    breakDownView()->addEventListener(events::CARDBREAKDOWN_REFRESH_VIEW, this,
                                      &LMainSceneFragmentView::reloadFusePage);
}

void LMainSceneFragmentView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    // Draws whatever curMod holds by now, so a caller can choose the page beforehand.
    reloadData();
}

void LMainSceneFragmentView::switchMode(MainSceneFragment_t mode) {
    // Tapping the button of the page in sight does nothing, not even a reload.
    if (curMod() == mode) return;
    curMod(mode);
    reloadData();
}

void LMainSceneFragmentView::reloadData() {
    const bool isFusing = curMod() == MainSceneFragment_t::Fuse;
    btnFuse()->setSelected(isFusing);
    btnBreakDown()->setSelected(!isFusing);
    fragmentFuseView()->setVisible(isFusing);
    breakDownView()->setVisible(!isFusing);
    if (isFusing)
        reloadFusePage();
    else
        breakDownView()->reloadData();
}

void LMainSceneFragmentView::reloadFusePage() {
    // Also while it is hidden.
    fragmentFuseView()->reloadData();
}
