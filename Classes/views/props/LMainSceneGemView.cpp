/*
 * Switches the gem screen between its mounting page and its fusing page. The mode field decides
 * which page reloadData shows and fills, and the two button handlers change it. Tab events are
 * passed on to the mounting page, and the gem list position kept in LMemory is reset when the
 * player leaves. When a mounting effect ends during the guide, a conversation points to the fuse
 * button.
 */
#include "Classes/views/props/LMainSceneGemView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/props/LGemFuseListView.h"
#include "Classes/views/props/LGemFuseView.h"
#include "Classes/views/props/LGemMountingView.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/LTabButton.h"

const LayoutLoader<LMainSceneGemView> LMainSceneGemViewLoader;

namespace {

// Both compared with the current conversation and passed to the dialog, so the two uses must stay
// the same id.
constexpr unsigned CONVERSATION_GEMS_DONE = 106;
constexpr float GUIDE_HIGHLIGHT_SCALE = 2;

LMemory* memory() {
    return LMemory::SharedInstance();
}

}  // namespace

void LMainSceneGemView::bind(engine::Bindings& layout) {
    layout.member("viewMount", mount);
    layout.member("viewFuse", fuse);
    layout.member("btnMount", btnMount);
    layout.member("btnFuse", btnFuse);
    layout.tap("onMountTapped", this, &LMainSceneGemView::onMountTapped);
    layout.tap("onFuseTapped", this, &LMainSceneGemView::onFuseTapped);
    layout.tap("onCloseTapped", this, &LMainSceneGemView::onCloseTapped);
}

void LMainSceneGemView::onLoaded() {
    fuse->setIgnoresAnchorForPosition(false);
    // With the anchor in use and set to {0, 0}, the position of the fusing page is its lower left
    // corner.
    fuse->setAnchorPoint({0, 0});
    mount->addEventListener(events::MOUNT_EFFECT_FINISHED, this, &LMainSceneGemView::onMountEffectFinished);
}

void LMainSceneGemView::onEnterTransitionFinished() {
    reloadData();
    btnMount->setSelected(true);
    btnFuse->setSelected(false);
    FromLayout::onEnterTransitionFinished();
}

// Hides both pages first, then shows the one for the mode. The fusing table has its visibility set
// separately from its page.
void LMainSceneGemView::reloadData() {
    mount->setVisible(false);
    fuse->setVisible(false);
    if (mode == MODE_FUSE) {
        fuse->setVisible(true);
        fuse->reloadData();
        fuse->tableView()->setVisible(true);
    } else {
        mount->type(type());
        // Only fills a gap: an equipment that was already chosen survives the reload.
        if (!mount->currentEquip()) mount->currentEquip(LGemMountingView::defaultEquipment());
        mount->setVisible(true);
        fuse->tableView()->setVisible(false);
    }
}

void LMainSceneGemView::onMountTapped() {
    if (mode == MODE_MOUNT) return;
    btnMount->setSelected(true);
    btnFuse->setSelected(false);
    // Has to be set before reloadData, which picks the page by it.
    mode = MODE_MOUNT;
    reloadData();
}

void LMainSceneGemView::onFuseTapped() {
    if (mode == MODE_FUSE) return;
    btnMount->setSelected(false);
    btnFuse->setSelected(true);
    mode = MODE_FUSE;
    reloadData();
}

void LMainSceneGemView::onCloseTapped() {
    // Closing from the mounting page forgets the gem list position before the switch to the home
    // tab.
    if (mode == MODE_MOUNT) memory()->gemListCellIndex({0, 0});
    MainScene::switchTab(TAB_HOME, nullptr, true);
}

void LMainSceneGemView::onTabShown() {
    if (mode != MODE_FUSE) mount->onTabShown();
}

void LMainSceneGemView::onTabHidden() {
    // The position survives a trip to the gem list that the mounting page opened.
    if (!mount->clearGemListCellPos()) memory()->gemListCellIndex({0, 0});
}

// Other mounting effects pass without a dialog. Setting the id to 0 at the end makes the
// conversation appear once for each time it is set.
void LMainSceneGemView::onMountEffectFinished(mlib::MEvent*) {
    if (memory()->curConversationID() != CONVERSATION_GEMS_DONE) return;
    mount->newBieEquipCard(false);
    LDialogView::showConversation(CONVERSATION_GEMS_DONE, nullptr, nullptr, true, btnFuse, false, {},
                                  GUIDE_HIGHLIGHT_SCALE, false);
    memory()->curConversationID(0);
}
