/*
 * Shows one of the stable's three pages at a time. The page number in tab decides which: a tap
 * stores it through switchTab, and reloadData derives from it the selected button, the visible
 * page and the page to refresh, while the two hidden pages are not reloaded. A mount handed in as
 * the user object is passed on when the training page is next refreshed.
 */
#include "Classes/views/mounts/LMountMainView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserMount.h"
#include "Classes/utils/Advice.h"
#include "Classes/utils/Conversations.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/mounts/LFairyLandView.h"
#include "Classes/views/mounts/LMountBreakDownView.h"
#include "Classes/views/mounts/LMountTrainView.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/LTabButton.h"
#include "Classes/views/shared/LTabTop.h"

const LayoutLoader<LMountMainView> LMountMainViewLoader;

void LMountMainView::bind(engine::Bindings& layout) {
    layout.member("btnDecompose", btnDecompose);
    layout.member("btnMount", btnMount);
    layout.member("btnMysterious", btnMysterious);
    layout.member("btnClose", btnClose);
    layout.member("btnHelp", btnHelp);
    layout.member("viewTrain", viewTrain);
    layout.member("viewFairyLand", viewFairyLand);
    layout.member("viewBreakDown", viewBreakDown);
    layout.member("tabTop", tabTop);
    layout.tap("onDecomposeTapped", [this] { switchTab(PAGE_BREAK_DOWN); });
    layout.tap("onMountTapped", [this] { switchTab(PAGE_TRAIN); });
    layout.tap("onMysteriousTapped", [this] { switchTab(PAGE_FAIRYLAND); });
    layout.tap("onHelpTapped", [] { lutils::show_mount_tips_view(); });
    layout.tap("onCloseTapped", [] { MainScene::switchTab(TAB_HOME); });
}

void LMountMainView::onLoaded() {
    // Stores the page without drawing it; the first drawing waits for reloadData after the enter
    // transition.
    tab(PAGE_TRAIN);
    tabTop()->adjustBtnBG(2);
}

void LMountMainView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LMountMainView::switchTab(unsigned page) {
    tab(page);
    showOrHideBar();
    reloadData();
}

void LMountMainView::showOrHideBar() {
    // The info bars go with the break-down page, so they may stay open while it is current. Moving
    // to another page closes whichever of the two exists.
    if (tab() == PAGE_BREAK_DOWN) return;
    if (viewBreakDown()->viewInfoBarNum()) viewBreakDown()->closeViewInFoBarNum();
    if (viewBreakDown()->viewInfoBar()) viewBreakDown()->closeViewInfoBar();
}

void LMountMainView::reloadData() {
    showOrHideBar();
    btnDecompose()->setSelected(tab() == PAGE_BREAK_DOWN);
    btnMount()->setSelected(tab() == PAGE_TRAIN);
    btnMysterious()->setSelected(tab() == PAGE_FAIRYLAND);
    // Visibility is read back from the buttons, so their selection must be set first.
    viewTrain()->setVisible(btnMount()->isSelected());
    viewFairyLand()->setVisible(btnMysterious()->isSelected());
    viewBreakDown()->setVisible(btnDecompose()->isSelected());
    if (btnMount()->isSelected()) {
        // The object is cleared once taken, even if the page refuses the mount; otherwise a later
        // reload would put it back over a mount chosen since. An object of another type fails the
        // cast and stays.
        if (auto* handedIn = dynamic_cast<LUserMount*>(userObject())) {
            viewTrain()->userMount(handedIn);
            setUserObject(nullptr);
        }
        viewTrain()->reloadData(false);
    } else if (btnMysterious()->isSelected()) {
        viewFairyLand()->reloadData();
    } else if (btnDecompose()->isSelected()) {
        viewBreakDown()->reloadData();
    }
}

/// The guide points at the fairyland once, as the stable first opens.
void LMountMainView::onTabShown() {
    auto* memory = LMemory::SharedInstance();
    if (memory->curConversationID() != guide::MOUNT_ENTERED) return;
    LDialogView::showConversation(guide::MOUNT_ENTERED, btnMysterious());
    // With the stored id cleared, the test above fails on the next visit.
    memory->curConversationID(guide::NONE);
}
