/*
 * Drives the card table in its various modes by tapping rows and comparing a compact picture of
 * the row states. Each test first gives the player cards, then opens a table on them; the fixture
 * records the table's two events in the order they arrive. Cards keep the order in which they were
 * added, so row numbers follow from the calls to own(). The modes differ in what a tap may select,
 * what limits the selection and which tooltip explains a refusal.
 */
#include "Classes/module/LUserPeakArena.h"
#include "Classes/views/cardlist/LCardTableView.h"
#include "Classes/views/cardlist/cells/BagCells.h"
#include "Classes/views/cardlist/cells/DecomposeCells.h"
#include "Classes/views/cardlist/cells/GrowthCells.h"
#include "Classes/views/cardlist/cells/TeamCells.h"
#include "Classes/views/shared/LUserCardViewSmall.h"
#include "tests/views/cardlist/CardListTest.h"

using mlib::tr;
using mlib::trf;
using testing::ElementsAre;
using testing::IsEmpty;
using Table = LCardTableView;

namespace {

class CardTable : public CardListTest {
protected:
    // Replaces an earlier table, but the recorded events stay, so tests that open twice either
    // clear them or count on. The limit and cards are set before the reload that builds the rows.
    void open(Table::CellMode mode, Table::SelectMode select = Table::kSelectModeMulti, unsigned limit = 0) {
        if (table) table->removeFromParent();
        table = add(Table::create(mode, select, LIST_SIZE));
        table->maxSelection(limit);
        table->cards(memory.mainCards());
        for (const char* event : {Table::EVENT_CELL_TAPPED, Table::EVENT_SELECTION_CHANGED})
            table->addEventListener(event, [this, event] { posted.push_back(event); });
        table->reloadData();
    }
    template <class Row = LCardCellViewBase>
    Row* row(size_t index) {
        return cast<Row>(table->cellAt(index));
    }
    void tapRows(std::initializer_list<size_t> indices) {
        for (size_t index : indices) tap(row(index));
    }
    /// A letter a row: Selected, open or Disabled.
    std::string states() {
        std::string text;
        // Goes by the number of cards, not cells, which leaves out the blank last row. A selected
        // row shows S even if nothing more could be chosen.
        for (size_t i = 0; i < table->cards().size(); ++i)
            text += row(i)->isSelected() ? 'S' : row(i)->isCanBeSelected() ? '-' : 'D';
        return text;
    }

    Ref<Table> table;
    std::vector<std::string> posted;
};

TEST_F(CardTable, HasABlankLastRowOrANotice) {
    open(Table::kCellModeBag, Table::kSelectModeNone);
    EXPECT_EQ(table->cellCount(), 0u);
    // The only child is the notice shown for an empty list; below, one card gives two children,
    // its row and the blank one.
    EXPECT_EQ(table->container()->childCount(), 1u);

    table->cards(Array<LUserCard>::create({own(FOX)}));
    table->reloadData();
    EXPECT_EQ(table->container()->childCount(), 2u);
    EXPECT_FALSE(row(1)->isVisible());
    tapRows({0, 1});
    EXPECT_THAT(posted, IsEmpty());
}

TEST_F(CardTable, ASingleTapIsOnlyReportedAndAHostMayVetoATap) {
    own(FOX);
    open(Table::kCellModeEnhanceTarget, Table::kSelectModeSingle);
    tapRows({0});
    // The exchange also empties the record, so that the next table starts counting from nothing.
    EXPECT_THAT(std::exchange(posted, {}), ElementsAre(Table::EVENT_CELL_TAPPED, Table::EVENT_SELECTION_CHANGED));
    // In single mode the host acts on the event; the table itself keeps no selection.
    EXPECT_TRUE(table->selectedCards().empty());

    open(Table::kCellModeSell);
    // Runs after the fixture's own listener, so the tap is still recorded, but cancelling it stops
    // the selection and its event.
    table->addEventListener(Table::EVENT_CELL_TAPPED, [](mlib::MEvent* event) { event->cancel(); });
    tapRows({0});
    EXPECT_THAT(posted, ElementsAre(Table::EVENT_CELL_TAPPED));
    EXPECT_EQ(states(), "-");
}

TEST_F(CardTable, TheLimitDisablesTheOthersAndSaysWhy) {
    for (unsigned id : {FOX, WOLF, BEE}) own(id);
    const std::pair<Table::CellMode, const char*> cases[] = {{Table::kCellModeSell, "同时选中的卡牌不能超过 %u 张！"},
                                                             {Table::kCellModeMission, "执行该任务只能选择 %u 名zu。"}};
    for (const auto& [mode, text] : cases) {
        open(mode, Table::kSelectModeMulti, 2);
        tapRows({0, 1});
        EXPECT_EQ(states(), "SSD");
        // Only events from the refused tap should count in the check below.
        posted.clear();
        tapRows({2});
        EXPECT_EQ(takeTooltip(), trf(text, 2));
        EXPECT_THAT(posted, IsEmpty());
        // Giving up one of the two places reopens the third row.
        tapRows({0});
        EXPECT_EQ(states(), "-S-");
    }
}

TEST_F(CardTable, ALineUpKeepsWithinTheSupplyAndKeepsItsLastCard) {
    own(TIGER), own(TIGER), own(BEE);
    const unsigned cap = cardlist::supplyCap(), tiger = cardlist::supplyOf(memory.mainCards()[0]);
    open(Table::kCellModeTeam);
    // The second tap tries to take out the only card. It is refused with a tooltip, yet both taps
    // post both events.
    tapRows({0, 0});
    EXPECT_EQ(takeTooltip(), tr("你的小队中至少要有一张zu卡牌。"));
    EXPECT_EQ(posted.size(), 4u);
    EXPECT_EQ(table->maxSupply(), tiger);

    // The three values test the edge: at cap - tiger another tiger just fits, one more shuts out
    // the tiger but not the cheaper bee, and beyond the cap nothing can be added.
    for (const auto& [used, expected] : {std::pair{cap - tiger, "S--"}, {cap + 1, "SDD"}, {cap - tiger + 1, "SD-"}}) {
        table->maxSupply(used);
        table->reloadData();
        EXPECT_EQ(states(), expected) << used;
    }
    // Still the state of the last round, in which the second tiger is one point too expensive.
    EXPECT_EQ(row<LineUpCell>(1)->lblSupply()->fillColor(), cardlist::COLOR_REFUSED);
    tapRows({1});
    EXPECT_EQ(takeTooltip(), tr("领导力不足"));
}

TEST_F(CardTable, ACardOfAnotherPeakArenaTeamIsRefused) {
    memory.userPeakArena(LUserPeakArena::create());
    for (unsigned team : {0, 1}) {
        auto& formation = memory.userPeakArena()->formations[team] = LUserFormation::create();
        // Each fox stands in a team of its own; the card added last is marked with the team's
        // number, counted from 1.
        formation->slots({own(FOX)->recordId(), 0, 0, 0, 0, 0});
        memory.mainCards().last()->peakArenaFormationId(team + 1);
    }
    own(BEE);
    open(Table::kCellModePeakArenaTeam);
    tapRows({2, 1});
    EXPECT_EQ(takeTooltip(), tr("该卡牌已在其他阵容上阵"));
    // The fox of the first team stays open and the one of the second is refused, while the bee
    // belongs to no team and shows no number.
    EXPECT_EQ(states(), "-DS");
    EXPECT_EQ(row<LCardCellViewForPeakArenaTeamSelect>(1)->lblFormationId()->text(), "2");
    EXPECT_FALSE(row<LCardCellViewForPeakArenaTeamSelect>(2)->layerFormation()->isVisible());
}

TEST_F(CardTable, MaterialsStackIntoSixSlotsHoweverOftenItReloads) {
    for (unsigned id : {BEE, SNAIL, MOUSE, LIZARD, FOX, FOX, BEE, HARE}) own(id);
    open(Table::kCellModeEnhanceMaterialVavud, Table::kSelectModeMulti, 6);
    tapRows({0, 1, 2, 3, 4});
    table->reloadData();
    table->reloadData();
    // A reload may move the list to the row after the last tap, so the first row is brought back
    // before the states are read.
    table->scrollToCell(0);
    EXPECT_EQ(states(), "SSSSS---");

    // A fox can grow past four stars, so each takes a slot of its own.
    tapRows({5});
    // Six slots are full, so the hare is refused, but the second bee stays open because it would
    // share the first bee's slot.
    EXPECT_EQ(states(), "SSSSSS-D");
    // The second bee joins the stack and the first leaves it, so the slot stays taken and the hare
    // is still refused. Only when the second bee goes too does a slot become free.
    tapRows({6, 0, 7});
    EXPECT_EQ(takeTooltip(), trf("同时选中的卡牌不能超过 %u 张！", 6));
    EXPECT_EQ(states(), "-SSSSSSD");
    tapRows({6});
    EXPECT_EQ(states(), "-SSSSS--");
}

TEST_F(CardTable, ATapOnTheIconIsNotATapOnTheRowExceptDuringTheGuide) {
    own(FOX);
    open(Table::kCellModeSell);
    tap(row(0)->cellViewCommon()->viewCard());
    EXPECT_FALSE(mlib::MScreenManager::isAllPopupsClosed());
    takeTooltip();
    EXPECT_EQ(states(), "-");
    tapRows({0});
    EXPECT_EQ(states(), "S");

    // With this conversation running, a tap on the icon counts as one on the row, and the selected
    // card is released.
    memory.curConversationID(35);
    tap(row(0)->cellViewCommon()->viewCard());
    EXPECT_EQ(states(), "-");
}

TEST_F(CardTable, SelectingAllChangesTheSharedSelectionSilentlyAndOnlyForSale) {
    own(FOX), own(BEE);
    open(Table::kCellModeMission);
    table->selectAllCardsInList();
    EXPECT_EQ(states(), "--");

    open(Table::kCellModeSell);
    // Taken before anything is selected: this array shares its contents with the table, so it sees
    // later changes without asking again.
    const Array<LUserCard> seenByBar = table->selectedCards();
    tapRows({1});
    // Drops the events of the tap above, so the empty record at the end speaks only for selecting
    // and cancelling all.
    posted.clear();
    table->selectAllCardsInList();
    EXPECT_EQ(states(), "SS");
    EXPECT_EQ(seenByBar.size(), 2u);
    table->cancelAllCardsInList();
    EXPECT_EQ(states(), "--");
    EXPECT_TRUE(seenByBar.empty());
    EXPECT_THAT(posted, IsEmpty());
}

TEST_F(CardTable, AReloadReturnsOneRowPastTheLastTap) {
    // Enough rows for the list to be longer than the screen, so that it can scroll.
    for (int i = 0; i < 30; ++i) own(BEE);
    open(Table::kCellModeSell);
    table->scrollToCell(10);
    const float offset = table->contentOffset().y;
    tapRows({12});
    table->reloadData();
    // The offset read before the tap grows by exactly one row; the tap alone does not decide where
    // the list was.
    EXPECT_EQ(table->contentOffset().y, offset + row(12)->height());
}

TEST_F(CardTable, EvolutionAndDecompositionRowsSetTheirOwnState) {
    own(FOX)->locked(true);
    own(FOX);
    open(Table::kCellModeDecompose, Table::kSelectModeSingle);
    tapRows({1, 0});
    EXPECT_EQ(states(), "D-");
    // Both events come from the unlocked fox in row 1; the locked one in row 0 posts nothing.
    EXPECT_EQ(posted.size(), 2u);
    EXPECT_EQ(row<LCardCellViewForDecompose>(0)->lblHint()->text(), tr("已锁定"));

    open(Table::kCellModeEvolve, Table::kSelectModeSingle);
    tapRows({0});
    // The record was not cleared, so two of the four are new: a dimmed row for evolving still
    // reports its tap.
    EXPECT_EQ(posted.size(), 4u);
    EXPECT_EQ(row(0)->getCellState(), LCardCellViewCommon::kCellStateDimmed);
}

TEST_F(CardTable, AReusedRowKeepsNothingOfItsLastCard) {
    LUserCard* tiger = own(TIGER);
    for (auto slot : {&LUserCard::normalSkill, &LUserCard::activeSkill, &LUserCard::specialSkill}) teach(tiger, slot);
    LUserEquipCard* weapon = arm(tiger);
    auto* skills = show<LCardCellViewForSkillUpgrade>();
    skills->userCard(tiger);
    skills->reloadData();
    EXPECT_NE(skills->lblActiveSkillName()->text(), "");
    EXPECT_FLOAT_EQ(skills->layerNormalSkill()->scale(), 0.6f);
    EXPECT_TRUE(skills->spriteStatusWeaponBorder()->isVisible());
    EXPECT_EQ(skills->spriteStatusWeaponBorder()->imageName(), "icon_status_blue.png");

    // The bee has neither skills nor a weapon here, so whatever the tiger's row showed has to be
    // reset and not merely left unset.
    skills->userCard(own(BEE));
    skills->reloadData();
    EXPECT_EQ(skills->lblActiveSkillName()->text(), "");
    EXPECT_EQ(skills->layerNormalSkill()->scale(), 1);
    // The list needs its type spelled out because the nodes have different classes.
    for (engine::Node* gone : std::initializer_list<engine::Node*>{
             skills->spriteActiveSkillIcon(), skills->layerSpecialSkill(), skills->spriteStatusWeaponBorder()})
        EXPECT_FALSE(gone->isVisible()) << gone->name();

    auto* bag = show<LCardCellViewForBag>();
    // The same row shows a card and then a weapon, so its content has to be exchanged, not added
    // to.
    for (LUserCard* card : {tiger, weapon->asCard()}) {
        bag->userCard(card);
        bag->reloadData();
    }
    // Stops the test here if the count is wrong, since the next line reads the first child.
    ASSERT_EQ(bag->layerContent()->childCount(), 1u);
    EXPECT_TRUE(cast<LCardCellViewForBagEquip>(bag->layerContent()->children()[0].get()));
    EXPECT_FALSE(bag->findByName("viewProfession")->isVisible());
}

}  // namespace
