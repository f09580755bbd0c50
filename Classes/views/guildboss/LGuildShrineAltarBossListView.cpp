/*
 * Fills a table with the summonable bosses and writes the tapped one into the current altar's
 * status. The specs are fetched once when the layout has loaded; each cell then redraws itself
 * from the spec the table's data source hands it. A tap reads the spec back from its cell, stores
 * the family in the status that LMemory holds for the altar, and opens the shrine tab.
 */
#include "Classes/views/guildboss/LGuildShrineAltarBossListView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuildBossStatus.h"
#include "Classes/module/LReward.h"
#include "Classes/specs/LGuildBossSpec.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/TableRowSize.h"
#include "mlib/ccext/MNodeUtils.h"

using namespace engine;

const LayoutLoader<LGuildShrineAltarBossCellView> LGuildShrineAltarBossCellViewLoader;
const LayoutLoader<LGuildShrineAltarBossListView> LGuildShrineAltarBossListViewLoader;

namespace {
/// The renown icon beside each row's own reward.
constexpr unsigned RENOWN = 24;
}  // namespace

// ---- A row ----

void LGuildShrineAltarBossCellView::bind(Bindings& layout) {
    layout.member("spriteBG", spriteBG);
    layout.member("lblName", lblName);
    layout.member("lblRewardTitle", lblRewardTitle);
    layout.member("viewRwd1", viewRwd1);
    layout.member("viewRwd2", viewRwd2);
}

void LGuildShrineAltarBossCellView::onLoaded() {
    viewRwd1->data(LReward::create(RENOWN, 1, nullptr));
    // A title wider than its parent is scaled down to fit: 240 wide in a room of 180 gives a scale
    // of 0.75.
    const float room = lblRewardTitle->parent()->width();
    if (lblRewardTitle->width() > room) lblRewardTitle->setScale(room / lblRewardTitle->width());
}

void LGuildShrineAltarBossCellView::spec(LGuildBossSpec* newRow) {
    row = newRow;
    reloadData();
}

void LGuildShrineAltarBossCellView::reloadData() {
    // Cells are reused, so visibility is set both ways: one hidden for an empty row must show
    // again when it gets a spec.
    setVisible(row != nullptr);
    if (!row) return;
    mlib::change_sprite_frame(spriteBG, "bg_guild_boss_cell_" + std::to_string(row->family()) + ".png");
    lblName->setText(row->name());
    const Array<LReward> rewards = row->rewards();
    // Only the first reward is shown. A missing or empty list clears the view, so a reused cell
    // does not keep another row's reward.
    viewRwd2->data(rewards && !rewards.empty() ? rewards[0] : nullptr);
}

// ---- The list ----

void LGuildShrineAltarBossListView::bind(Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.tap("onBackTapped", this, &LGuildShrineAltarBossListView::onBackTapped);
}

void LGuildShrineAltarBossListView::onLoaded() {
    data(LGuildBossSpec::getAllSpecsForList());
    auto* table = TableView::create(this, tableViewContent->contentSize());
    table->setIgnoresAnchorForPosition(false);
    table->setAnchorPoint({0.5f, 0.5f});
    table->setPosition(tableViewContent->contentCenter());
    table->setFillOrder(TableView::FillOrder::TopDown);
    table->setDelegate(this);
    tableViewContent->addChild(table);
    tableView(table);
}

void LGuildShrineAltarBossListView::onBackTapped() {
    MainScene::switchTab(TAB_GUILD_SHRINE, nullptr, true);
}

size_t LGuildShrineAltarBossListView::tableCellCount(TableView*) {
    // One row more than there are specs: 5 specs give 6 rows, and index 5 gets a null spec in
    // tableCellAt and stays blank. Without specs there are no rows.
    return data() && !data().empty() ? data().size() + 1 : 0;
}

Size LGuildShrineAltarBossListView::tableCellSize(TableView* table) {
    return rowSizeOf<LGuildShrineAltarBossCellView>(table);
}

TableViewCell* LGuildShrineAltarBossListView::tableCellAt(TableView* table, size_t index) {
    auto* cell = table->dequeue<LGuildShrineAltarBossCellView>();
    if (!cell) cell = LGuildShrineAltarBossCellView::createWithCCB(tableViewContent->contentSize());
    cell->spec(index < data().size() ? data()[index] : nullptr);
    return cell;
}

void LGuildShrineAltarBossListView::tableCellTouched(TableView*, TableViewCell* touched) {
    auto* cell = dynamic_cast<LGuildShrineAltarBossCellView*>(touched);
    if (!cell || !cell->isVisible() || !cell->spec()) return;
    LMemory* memory = LMemory::SharedInstance();
    memory->getGuildBossWithFake(memory->guildAltar())->selectBoss(cell->spec()->family());
    MainScene::pushTab(TAB_GUILD_SHRINE, nullptr, true, false);
}
