/*
 * Lists the login packs in a table and leads a new player through the tab. The packs are fetched
 * on loading and again after a claim, and the table reads its rows from that array. For the guide,
 * onTabShown points at the first claim and moves on to SEVEN_DAYS_REWARDS, the cell advances it to
 * SEVEN_DAYS_LEAVE, and onPackClaimed then points at the OK button. Closing that dialog sets
 * isNameStepDue, which onTabHidden turns into the nickname question.
 */
#include "Classes/views/home/LSevenDayLoginPacks.h"

#include "Classes/android/ReyunTracker.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/specs/LSevenDayConfigsSpec.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/LInfoPanelView.h"
#include "Classes/views/home/LSevenDayLoginPackCellView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/home/ScreenHooks.h"
#include "Classes/views/shared/LDialogView.h"
#include "engine/controls/Button.h"
#include "engine/scene/Director.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;

const LayoutLoader<LSevenDayLoginPacks> LSevenDayLoginPacksLoader;

namespace {

void announceNameStepEnd() {
    LMemory::SharedInstance()->dispatchEvent(events::NEWBIE_SET_NAME_END);
}

/// A player who chose no name is shown where to do it later.
void onNicknameDialogClosed() {
    // With a name chosen the step ends here; otherwise its end is announced when the NAME_LATER
    // dialog closes.
    if (!LMemory::SharedInstance()->hostProfile()->realNickname().empty()) return announceNameStepEnd();
    ReyunTracker::sharedInstance()->setEvent("quxiaonicheng");
    // Either link may be missing: no main scene, or an information panel of another kind. The
    // dialog then gets a null button to point at.
    const MainScene* main = MainScene::getRunningView();
    auto* panel = main ? cast<LInfoPanelView>(main->nodeInfoPanel()) : nullptr;
    Node* button = panel ? panel->btnNickname() : nullptr;
    if (auto* dialog = LDialogView::showConversation(guide::NAME_LATER, nullptr, nullptr, true, button, false))
        guide::whenClosed(dialog, announceNameStepEnd);
}

void askForNickname() {
    mlib::MScreenManager::popup(screens::createNicknameDialog(onNicknameDialogClosed));
    LDialogView::showConversation(guide::CHOOSE_NAME);
}

}  // namespace

void LSevenDayLoginPacks::bind(Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("btnOk", btnOk);
    layout.tap("onOkTapped", [] { MainScene::switchTab(TAB_HOME); });
}

void LSevenDayLoginPacks::onLoaded() {
    tableView = TableView::create(this, tableViewContent->contentSize());
    tableView->setFillOrder(TableView::FillOrder::TopDown);
    tableView->setPlaysTapSound(false);
    tableViewContent->addChild(tableView);
    // Filled before onEnterTransitionFinished reloads the table, which draws from this array.
    rewards = LSevenDayConfigsSpec::getAllSevenDayConfigs();
}

void LSevenDayLoginPacks::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LSevenDayLoginPacks::reloadData() {
    tableView->reloadData();
    // Has to follow the table's reload, since it measures rows of the new list.
    adjustCellPosition();
}

/// Brings the first pack that can be claimed to the bottom edge, as far as the list reaches.
void LSevenDayLoginPacks::adjustCellPosition() {
    auto* ready = rewards.find([](auto* pack) { return pack->isCanReceive() && !pack->isReceive(); });
    if (!ready) return;
    const Rect row = tableView->cellRect(rewards.indexOf(ready));
    // A row whose lower edge lies at 300 asks for an offset of -300. The clamp keeps rows near
    // either end from pulling the list past its limits.
    tableView->setContentOffset(tableView->clampOffset({0, -row.origin.y}));
}

void LSevenDayLoginPacks::onTabShown() {
    if (guide::isDone(NEWBIE_SEVEN_DAYS) || !guide::isAt(guide::SEVEN_DAYS_CLAIM)) return;
    // A list still gliding would carry the button away from where the dialog points.
    tableView->stopScrolling();
    tableView->setTouchEnabled(false);
    auto* first = cast<LSevenDayLoginPackCellView>(tableView->cellAt(0));
    // Null when there is no first row or its claim button is hidden; the conversation still opens,
    // without a target.
    Node* target = first && first->btnAward()->isVisible() ? first->btnAward() : nullptr;
    // The lambda holds its own reference to the table, so the table outlives the dialog even if
    // the tab does not.
    guide::whenClosed(LDialogView::showConversation(guide::SEVEN_DAYS_CLAIM, target), [table = tableView] {
        table->setTouchEnabled(true);
        guide::goTo(guide::SEVEN_DAYS_REWARDS);
    });
}

void LSevenDayLoginPacks::onPackClaimed() {
    if (guide::isAt(guide::SEVEN_DAYS_LEAVE)) {
        tableView->setTouchEnabled(false);
        guide::whenClosed(LDialogView::showConversation(guide::SEVEN_DAYS_LEAVE, btnOk), [self = Ref(this)] {
            // Just noted here, because the question waits until the player has left the tab.
            self->isNameStepDue = true;
            guide::goTo(guide::NONE);
        });
    }
    rewards = LSevenDayConfigsSpec::getAllSevenDayConfigs();
    reloadData();
}

void LSevenDayLoginPacks::onTabHidden() {
    // Reading the flag also clears it, so hiding the tab again does not repeat the question.
    if (std::exchange(isNameStepDue, false)) askForNickname();
}

/// An empty row ends the list.
size_t LSevenDayLoginPacks::tableCellCount(TableView*) {
    // Seven packs give eight rows, with index 7 as the empty one; without packs there is no empty
    // row either.
    return rewards.empty() ? 0 : rewards.size() + 1;
}

Size LSevenDayLoginPacks::tableCellSize(TableView* table) {
    // One row is built just to be measured, on the first call. The height then serves for the rest
    // of the run.
    static const float height = LSevenDayLoginPackCellView::createWithCCB(winSize())->height();
    return {table->width(), height};
}

TableViewCell* LSevenDayLoginPacks::tableCellAt(TableView* table, size_t index) {
    auto* cell = table->dequeue<LSevenDayLoginPackCellView>();
    if (!cell) {
        cell = LSevenDayLoginPackCellView::createWithCCB(table->viewSize());
        mlib::MScreenManager::setTouchPriorityForAllChildren(cell, table->touchPriority());
        // Done for new cells only; a reused one still has its listener, and a second could report
        // a claim twice.
        cell->addEventListener(LSevenDayLoginPackCellView::EVENT_AWARD_TAPPED, this,
                               &LSevenDayLoginPacks::onPackClaimed);
    }
    // The row after the last pack must receive null, by which the cell's reloadData knows to hide
    // it.
    cell->sevenDayConfigSpec(rewards.at(index));
    return cell;
}
