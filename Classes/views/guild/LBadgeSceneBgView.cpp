/*
 * Runs the guild's badge tab: a table of badge rows beside a detail panel. Opening the tab builds
 * the table once and requests the badge list; the reply refills stacks_, redraws the rows and
 * hands the selected badge to the panel. A tap travels from an icon through its row to
 * showDetail(), which stores the selection in LMemory and redraws both sides. When the panel
 * reports a purchase or a change of badge, the guild info is loaded first and the badge list after
 * it.
 */
#include "Classes/views/guild/LBadgeSceneBgView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuild.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LGuildIconConfigSpec.h"
#include "Classes/views/cards/LCardsView.h"
#include "Classes/views/guild/LBadgeDetailView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/RowSize.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;

const LayoutLoader<LBadgeSceneBgView> LBadgeSceneBgViewLoader;
const LayoutLoader<LBadgeInventoryView> LBadgeInventoryViewLoader;
const LayoutLoader<LBadgeInventoryCellView> LBadgeInventoryCellViewLoader;

namespace {

constexpr std::size_t BADGES_A_ROW = 5;
constexpr std::size_t BLANK_ROWS = 2;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

// ---- The tab ----

void LBadgeSceneBgView::bind(Bindings& layout) {
    layout.member("viewCards", viewCards);
    layout.member("viewProp", viewProp);
    layout.member("btnProp", btnProp);
    layout.member("btnBack", btnBack);
    layout.tap("onPropTapped", [this] {
        btnProp->setSelected(true);
        reloadData();
    });
    layout.tap("onCardsTapped", [this] {
        btnProp->setSelected(false);
        reloadData();
    });
    layout.tap("onBackTapped", [] { MainScene::pushTab(TAB_GUILD_GREAT_HALL, nullptr, true, false); });
}

void LBadgeSceneBgView::onLoaded() {
    viewProp->setIgnoresAnchorForPosition(false);
    viewProp->setAnchorPoint({0, 0});
    btnProp->setSelected(true);
}

void LBadgeSceneBgView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LBadgeSceneBgView::reloadData() {
    viewCards->setVisible(false);
    viewProp->setVisible(false);
    // Builds the table on the first call only; later calls return at once, so a reload of the tab
    // doesn't request the badges again.
    viewProp->firstLoad();
    viewProp->setVisible(true);
    viewCards->setVisible(false);
}

// ---- The grid and the panel ----

void LBadgeInventoryView::bind(Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("lblCount", lblCount);
    layout.member("badgeDetailView", badgeDetailView);
    layout.tap("onBackTapped", [] { MainScene::switchTab(TAB_HOME, nullptr, true); });
}

void LBadgeInventoryView::onLoaded() {
    // The guild's current badge is selected at the start, so it is framed in the grid and opened
    // in the panel until the player taps another.
    if (const LGuild* guild = memory().guild()) memory().curSelectBadge(guild->usedBadgeId());
    stacks_ = memory().guildBadgeIds();
}

void LBadgeInventoryView::onEnter() {
    InLayout::onEnter();
    // Added on each entry and removed in onExit(), so that entering again doesn't leave two
    // listeners and double requests for one event.
    badgeDetailView->addEventListener(LBadgeViewDetailView::EVENT_REFRESH_BADGE, this,
                                      &LBadgeInventoryView::refreshBadges);
}

void LBadgeInventoryView::onExit() {
    badgeDetailView->removeEventListenerFor(this);
    InLayout::onExit();
}

void LBadgeInventoryView::firstLoad() {
    if (!std::exchange(isFirstLoad, false)) return;
    table = TableView::create(this, tableViewContent->contentSize());
    table->setPosition(0, 0);
    table->setFillOrder(TableView::FillOrder::TopDown);
    tableViewContent->addChild(table);
    reloadData();
}

// Used whenever icons must be redrawn under a player who may have scrolled. The old offset is
// clamped, since the reloaded content may allow a different range.
void LBadgeInventoryView::reloadKeepingOffset() {
    if (!table) return;
    const Point offset = table->contentOffset();
    table->reloadData();
    table->setContentOffset(table->clampOffset(offset));
}

void LBadgeInventoryView::reloadData() {
    auto* request = LMessageCenter::SharedInstance()->getGuildBadgeIds();
    // The list is replaced before the table is reloaded, because the rows are cut from stacks_. If
    // the request fails, grid and panel stay as they are.
    request->onSuccess([self = Ref(this)] {
        self->stacks_ = memory().guildBadgeIds();
        self->reloadKeepingOffset();
        self->badgeDetailView->badgeSelected(LGuildBadge::GetBadgeById(memory().curSelectBadge()));
        self->badgeDetailView->reloadata();
    });
    request->onError([self = Ref(this)] {});
    request->sendInBackground();
}

void LBadgeInventoryView::showDetail(mlib::MEvent* event) {
    auto* icon = event->target<LBadgeViewSmall>();
    LGuildBadge* badge = icon ? icon->data() : nullptr;
    // An empty place in a row has no badge, so a tap on it changes nothing.
    if (!badge) return;
    memory().curSelectBadge(badge->badgeId());
    badgeDetailView->badgeSelected(badge);
    badgeDetailView->reloadata();
    // Redraws the visible rows so that the frame leaves the old icon and appears on the new one.
    reloadKeepingOffset();
}

void LBadgeInventoryView::refreshBadges(mlib::MEvent*) {
    auto* request = LMessageCenter::SharedInstance()->loadGuildInfo();
    // Waits for the guild info before asking for the badges, so the redraw works with the new
    // guild data.
    request->onSuccess([self = Ref(this)] { self->reloadData(); });
    request->send();
}

// Also sets filledRows, which tableCellAt() reads to tell badge rows from blank ones. With 12
// specs, 12 / 5 + 1 gives 3 filled rows, and 2 blank ones make 5.
size_t LBadgeInventoryView::tableCellCount(TableView*) {
    filledRows = LGuildIconConfigSpec::getAllSpec().size() / BADGES_A_ROW + 1;
    return filledRows + BLANK_ROWS;
}

Size LBadgeInventoryView::tableCellSize(TableView*) {
    return measureRow<LBadgeInventoryCellView>(tableViewContent->contentSize());
}

TableViewCell* LBadgeInventoryView::tableCellAt(TableView* table, size_t index) {
    auto* row = table->dequeue<LBadgeInventoryCellView>();
    if (!row) row = LBadgeInventoryCellView::createWithCCB(tableViewContent->contentSize());
    if (index >= filledRows) {
        row->isForInfobar(true);
        return row;
    }
    row->viewPropInventory(this);
    // Before the first badge list there is nothing to show but empty places.
    auto badges = Array<LGuildBadge>::create();
    // Row 2 covers places 10 to 14. If stacks_ holds 12 badges, it takes 10 and 11 and the other
    // three places stay empty.
    for (std::size_t i = index * BADGES_A_ROW; i < (index + 1) * BADGES_A_ROW && i < stacks_.size(); ++i)
        badges.add(stacks_[i]);
    row->setData(badges);
    return row;
}

// ---- A row ----

void LBadgeInventoryCellView::bind(Bindings& layout) {
    layout.members("propView", propViews);
    layout.member("grid", grid);
    layout.member("layerSelect", layerSelect);
}

void LBadgeInventoryCellView::onEnter() {
    FromLayout::onEnter();
    setVisible(!blank);
}

void LBadgeInventoryCellView::isForInfobar(bool isBlank) {
    blank = isBlank;
    setVisible(!blank);
}

// Rows are recycled, so a row that was blank is made visible first, and each icon loses its old
// badge and listener before new ones are set. Without that removal, a reused icon would report one
// tap several times.
void LBadgeInventoryCellView::setData(Array<LGuildBadge> badges) {
    isForInfobar(false);
    for (LBadgeViewSmall* icon : propViews) {
        icon->data(nullptr);
        icon->removeEventListenerFor(this);
    }
    std::size_t next = 0;
    for (LGuildBadge* badge : badges) {
        if (next >= propViews.size()) break;
        LBadgeViewSmall* icon = propViews[next++];
        icon->data(badge);
        icon->addEventListener(
            LBadgeViewSmall::EVENT_BADGEVIEWSMALL_TAPPED,
            [this](mlib::MEvent* event) {
                if (inventory) inventory->showDetail(event);
            },
            this);
    }
    mlib::MScreenManager::setTouchPriorityForAllChildren(this, 1);
}
