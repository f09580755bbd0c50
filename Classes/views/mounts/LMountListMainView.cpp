/*
 * Shows the player's mounts sorted for training and hands the tapped one to the page that opened
 * the list. The table is built when the layout loads, but filled only once the enter transition
 * has finished. A tap gives the mount to contextView, redraws that page and pops this tab, so
 * contextView must be set beforehand and must outlive the list.
 */
#include "Classes/views/mounts/LMountListMainView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserMount.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/mounts/LMountListView.h"
#include "Classes/views/mounts/LMountTrainView.h"
#include "Classes/views/mounts/MountLooks.h"
#include "Classes/views/shared/LTabButton.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"

using namespace engine;

const LayoutLoader<LMountListMainView> LMountListMainViewLoader;

void LMountListMainView::bind(Bindings& layout) {
    layout.member("btnMount", btnMount);
    layout.member("tableViewContent", tableViewContent);
    layout.member("spriteMask", spriteMask);
    layout.member("spriteEmptyBG", spriteEmptyBG);
    layout.member("lblEmpty", lblEmpty);
    layout.tap("onBackTapped", [] { MainScene::popTab(true); });
}

void LMountListMainView::onLoaded() {
    tableView(LMountListView::createIn(tableViewContent()));
    tableView()->addEventListener(LMountListView::EVENT_MOUNT_CELL_TAPPED, this, &LMountListMainView::onCellTapped);
    // The mask has to be drawn over the table, which was added to the layout only now.
    spriteMask->setZOrder(tableView()->zOrder() + 1);
    btnMount->setSelected(true);
}

void LMountListMainView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LMountListMainView::setMode(const Mode& newMode, bool force) {
    if (!force && newMode == mode) return;
    mode = newMode;
    reloadData();
}

void LMountListMainView::reloadData() {
    if (mode != ModeTrain) return;
    Array<LUserMount> owned = LMemory::SharedInstance()->mounts();
    // A missing array counts as empty: the notice then replaces the table.
    const bool hasMounts = owned && !owned.empty();
    tableView()->setVisible(hasMounts);
    spriteEmptyBG->setVisible(!hasMounts);
    lblEmpty->setVisible(!hasMounts);
    if (hasMounts) {
        mlib::sort_ccarray(owned, lutils::sort_mount_for_train);
        // The mode goes first, so that rows made for the new data get the right part.
        tableView()->setMode(LMountCellView::ModeNormal, false);
        tableView()->mounts(owned);
        tableView()->reloadData();
        return;
    }
    lblEmpty->setText(mlib::tr("您还没有召唤兽，前往秘境冒险可以获得召唤兽。"));
    mounts::fitNotice(spriteEmptyBG, lblEmpty);
}

void LMountListMainView::onCellTapped(mlib::MEvent* event) {
    auto* row = event->target<LMountCellView>();
    // If contextView is null or another kind of page, nothing is handed over and the tap just
    // closes the list.
    if (auto* page = dynamic_cast<LMountTrainView*>(contextView()); page && row) {
        page->userMount(row->userMount());
        page->reloadData(false);
    }
    MainScene::popTab(true);
}
