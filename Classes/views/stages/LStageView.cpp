/*
 * Builds one campaign's list and turns a touch on a row into the way to a fight. When the enter
 * transition ends, the campaign's stages are collected and made into rows, and the table callbacks
 * then look rows up by index. Events on the client state, claimed rewards and a daily timer bring
 * about later reloads. A touched stage passes through the entry checks before the team check
 * opens.
 */
#include "Classes/views/stages/LStageView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/TableRowSize.h"
#include "Classes/views/stages/FightEntry.h"
#include "Classes/views/stages/LDropDownMainView.h"
#include "Classes/views/stages/LStageCellView.h"
#include "Classes/views/stages/LStageCellViewBig.h"
#include "Classes/views/stages/RewardCells.h"
#include "mlib/c++/MLocalizationManager.h"

using namespace engine;
using stages::RowKind;

const LayoutLoader<LStageView> LStageViewLoader;

namespace {

/// A second more than a day, so that each tick falls in the new one.
constexpr float DAY_TICK_SECONDS = 86401;
constexpr float ENTRY_BLOCK_SECONDS = 0.3f;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

void LStageView::bind(Bindings& layout) {
    energy.bind(layout);
    layout.member("tableViewContent", tableViewContent);
    layout.member("spriteLand", spriteLand);
    layout.member("lblTitle", lblTitle);
    layout.member("btnBack", btnBack);
    layout.member("layerHero", layerHero);
    heroFights.bind(layout);
    layout.tap("onBackTapped", this, &LStageView::onBackTapped);
}

void LStageView::onLoaded() {
    // Keeps the energy gauge current while the list stays open.
    schedule(&LStageView::updateStamina, 1);
    tableView = TableView::create(this, tableViewContent->contentSize());
    tableView->setFillOrder(TableView::FillOrder::BottomUp);
    tableView->setDelegate(this);
    tableViewContent->addChild(tableView);
    // The priority is derived from the table's, so the table must exist by now.
    btnBack->setTouchPriority(tableView->touchPriority() - 1);
    energy.dress("pb_yellow_1.png");
}

void LStageView::onEnter() {
    Layer::onEnter();
    // Paired with the removal in onExit: while it is off the screen, the view gets no reloads from
    // the client state.
    for (const char* event :
         {events::STAGE_VIEW_RELOAD, events::AFTER_MOPUP_SUCCESS, events::BUY_STAGE_ADMISSION_FINISH})
        memory().addEventListener(event, this, &LStageView::reloadData);
}

void LStageView::onExit() {
    memory().removeEventListenerFor(this);
    Layer::onExit();
}

void LStageView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    if (!campaignConf()) return;
    spriteLand->setImage(format("bg_stage_list_%u.jpg", campaignConf()->map()));
    // Needed before the reload, which builds the rows from this array.
    stageConfigArray = stages::listedStagesOf(*campaignConf());
    if (campaignConf()->type() == CAMPAIGN_HERO) layerHero->setVisible(true);
    reloadData();
    loadRanks();
    // The extra second puts the first tick inside the new day. With 3600 seconds left, it comes
    // after 3601.
    startTimeTick(static_cast<float>(memory().serverRemainTimeOfDay() + 1));
}

void LStageView::onTabShown() {
    if (!campaignConf()) return;
    guideToStage();
    activityDialog();
}

void LStageView::onTabHidden() {
    memory().dispatchEvent(EVENT_TAB_HIDDEN);
}

void LStageView::onTabWillHide() {
    memory().dispatchEvent(events::STAGE_VIEW_WILL_HIDE);
}

void LStageView::onBackTapped() {
    memory().isMopup9GridVisible(false);
    MainScene::switchTab(TAB_HOME);
}

void LStageView::reloadData() {
    if (!campaignConf()) return;
    updateStamina();
    reloadRows();
    lblTitle->setText(campaignConf()->name());
    if (campaignConf()->type() == CAMPAIGN_HERO) heroFights.refresh();
    // Comes after the rows are rebuilt, because the saved offset is clamped to the table's new
    // content.
    if (memory().shouldFixStageOffset()) restoreOffset();
}

void LStageView::updateStamina() {
    energy.refresh();
}

void LStageView::reloadRows() {
    // The table callbacks index into these rows, so they have to be replaced before the table
    // reloads.
    rows = stages::rowsOf(*campaignConf(), stageConfigArray);
    if (!isHeldByGuide()) return tableView->reloadData();
    // The ranks may arrive while the guide points at a row, which then has to stay as it is.
    tableView->reloadDataKeepingOffset();
    // Refilling the cells could make the button touchable again. The reference is weak and may be
    // empty by now.
    if (mutedPreview) mutedPreview->setTouchEnabled(false);
}

void LStageView::restoreOffset() {
    // The saved offset may stem from a list of another length, hence the clamp. A list held by the
    // guide is not moved.
    if (!isHeldByGuide()) tableView->setContentOffset(tableView->clampOffset(memory().stageOffset()));
}

void LStageView::loadRanks() {
    auto* request = LMessageCenter::SharedInstance()->getStageRanks(campaignConf()->campaign_id());
    // Posts an event rather than calling the view. The handler holds no reference to it, so an
    // answer that comes after the view has left the screen does it no harm, while a view on screen
    // hears the event through its listener.
    request->onSuccess([] { memory().dispatchEvent(events::STAGE_VIEW_RELOAD); });
    request->sendInBackground();
}

void LStageView::startTimeTick(float seconds) {
    // Replaces the running timer, so that two intervals are not active side by side.
    unschedule(&LStageView::time_tick);
    schedule(&LStageView::time_tick, seconds);
}

void LStageView::time_tick() {
    // Set again before the request goes out, so the daily tick goes on even when the request
    // fails.
    startTimeTick(DAY_TICK_SECONDS);
    auto* request = LMessageCenter::SharedInstance()->loadDailyInfo();
    // The reference keeps the view alive until the answer arrives.
    request->onSuccess([self = Ref(this)] {
        self->reloadRows();
        self->restoreOffset();
    });
    request->sendInBackground();
}

// ---- The table ----

size_t LStageView::tableCellCount(TableView*) {
    return rows.size();
}

Size LStageView::tableCellSizeAt(TableView* table, size_t index) {
    switch (rows[index].kind) {
        // Padding is as tall as the row after it, and nothing when it stands alone. Row 1 must not
        // be padding itself, or this call would never end.
        case RowKind::Padding: return rows.size() > 1 ? tableCellSizeAt(table, 1) : Size{};
        case RowKind::Stage: return rowSizeOf<LStageCellView>(table);
        case RowKind::LastStage: return rowSizeOf<LStageCellViewBig>(table);
        case RowKind::PassAll: return rowSizeOf<LStagePassAllCellView>(table);
        case RowKind::PassAllRankS: return rowSizeOf<LStagePassAllRankSCellView>(table);
        case RowKind::Mopup: return rowSizeOf<LDropDownMainView>(table);
    }
    return {};
}

template <class Cell>
Cell* LStageView::reuseOrCreate(const char* identifier, const std::function<void(Cell*)>& prepare) {
    // A spare cell skips the preparation, which adds listeners. Running it again would add them
    // twice.
    if (auto* spare = tableView->dequeue<Cell>(identifier)) return spare;
    auto* cell = Cell::createWithCCB(tableView->viewSize());
    // Has to be the same string that is asked for above, or the cell would not be found for reuse.
    cell->setIdentifier(identifier);
    prepare(cell);
    return cell;
}

template <class Cell>
TableViewCell* LStageView::rewardCell(const char* identifier, const char* claimedEvent) {
    // The lambda may capture by reference because it runs before this call returns. A claimed
    // reward reloads the whole list.
    auto* cell = reuseOrCreate<Cell>(
        identifier, [&](Cell* created) { created->addEventListener(claimedEvent, this, &LStageView::reloadData); });
    cell->data(campaignConf());
    return cell;
}

TableViewCell* LStageView::tableCellAt(TableView*, size_t index) {
    switch (const stages::Row& row = rows[index]; row.kind) {
        case RowKind::Padding:
        case RowKind::Stage: return stageCell(row);
        case RowKind::LastStage: return lastStageCell(row.stage);
        case RowKind::PassAll:
            return rewardCell<LStagePassAllCellView>("LStagePassAllCellView", events::CAMP_PASS_RWDS_RECEIVED);
        case RowKind::PassAllRankS:
            return rewardCell<LStagePassAllRankSCellView>("LStagePassAllRankSCellView",
                                                          events::CAMP_PASS_RANKS_RWDS_RECEIVED);
        case RowKind::Mopup: return mopupCell();
    }
    return nullptr;
}

// Runs once for a newly made cell. A button inside the row raises the flag here, and
// tableCellTouched then drops the touch that the table reports for the same tap.
void LStageView::adopt(LStageCellView* cell) {
    cell->parentDispatcher(this);
    cell->addEventListener(
        LStageCellView::EVENT_TOUCHED, [this] { shouldCancelTouch = true; }, this);
    // The table sounds for every touch on a row.
    cell->silenceBossCard();
}

TableViewCell* LStageView::stageCell(const stages::Row& row) {
    auto* cell = reuseOrCreate<LStageCellView>("LStageCellView", [this](auto* created) { adopt(created); });
    cell->reloadData(row.stage);
    // Set both ways, since a cell that served as padding may come back as a stage. Touches on a
    // hidden cell are ignored.
    cell->setVisible(row.kind != RowKind::Padding);
    return cell;
}

TableViewCell* LStageView::lastStageCell(LStageConfigSpec* stage) {
    auto* cell =
        reuseOrCreate<LStageCellViewBig>("LStageCellViewBig", [this](auto* created) { adopt(created->viewStage()); });
    cell->stageConfig(stage);
    cell->reloadData();
    return cell;
}

TableViewCell* LStageView::mopupCell() {
    auto* cell = reuseOrCreate<LDropDownMainView>("LDropDownMainView", [this](auto* created) {
        // The opened content fills what the row leaves of the list's area: 700 for a list 800 high
        // and a row of 100.
        created->contentHeight(tableViewContent->height() - created->height());
    });
    cell->setCurrentStagePack(campaignConf());
    cell->setStagePacks(stageConfigArray);
    cell->reloadData();
    return cell;
}

void LStageView::tableCellTouched(TableView*, TableViewCell* cell) {
    // The exchange reads and clears the flag in one go, so one button tap cancels one row touch
    // and the next touch counts again.
    if (!cell->isVisible() || std::exchange(shouldCancelTouch, false)) return;
    // Rows without a stage do nothing here.
    if (LStageConfigSpec* stage = rows[cell->index()].stage) {
        // Saved before leaving, so that restoreOffset can bring the list back to this place.
        memory().stageOffset(tableView->contentOffset());
        enterStage(stage);
    }
}

void LStageView::enterStage(LStageConfigSpec* stage) {
    using namespace stages;
    const ClickType_t click = rowStateOf(*stage).click;
    if (click == CLICK_LOCKED) {
        checkVip(*stage);
        return;
    }
    // The checks run from left to right and stop at the first that fails, before the current stage
    // is changed.
    if (!checkLeadership() || !checkBagRoom(EarlySelling::Disabled) || !checkEnergyWithGuide(*stage)) return;
    memory().curStage(stage);
    if (click == CLICK_BUY_ATTEMPT)
        return offerAttempt(stage, [self = Ref(this), stage = Ref(stage)] { self->enterStage(stage); });
    // Blocks input for a moment, so that a quick second tap does not start the entry twice.
    lutils::disable_fullscreen(ENTRY_BLOCK_SECONDS);
    openTeamCheck(Helpers::OnceFriendsAreOpen);
}
