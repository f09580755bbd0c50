/*
 * Drives card list rows by taps while picking a team, breaking cards down and equipping them. The
 * fixture's open() fills the list from the cards in memory at that moment, so a test must create
 * its cards first. Each selection event raises a shared counter, which tells whether a tap got
 * through. The last test works on a single row without a list.
 */
#include "Classes/views/cardlist/CardListRules.h"
#include "Classes/views/cardlist/LCardsListView.h"
#include "Classes/views/shared/LUserCardViewSmall.h"
#include "tests/views/cardlist/CardListTest.h"

using mlib::tr;
using Row = LCardCellView;

namespace {

struct TeamList : LCardsListView {
    using LCardsListView::LCardsListView;
    bool isChoosingTeam() const override { return true; }
};

class GeneralList : public CardListTest {
protected:
    template <class List = LCardsListView>
    void open(unsigned flags) {
        list = add(make<List>(LIST_SIZE));
        list->detailFlags(flags);
        list->cards(memory.mainCards());
        // Subscribed before reloadData(), so a selection event fired while loading would be
        // counted too.
        list->addEventListener(LCardsListView::EVENT_SELECTION_CHANGED, [this] { ++changes; });
        list->reloadData();
    }
    Row* row(size_t index) { return cast<Row>(list->cellAt(index)); }

    Ref<LCardsListView> list;
    int changes = 0;
};

TEST_F(GeneralList, ATeamKeepsItsLastCardAndItsSupply) {
    // The own() inside the division adds a tiger as well. With the loop below there are fitting +
    // 1 of them, one more than the cap can carry.
    const unsigned fitting = cardlist::supplyCap() / cardlist::supplyOf(own(TIGER));
    for (unsigned i = 0; i < fitting; ++i) own(TIGER);
    open<TeamList>(Row::CHECK_SUPPLY | Row::LIST_CHECKS_SUPPLY);
    EXPECT_FALSE(row(fitting + 1)->isVisible());
    tap(row(0)), tap(row(0));
    EXPECT_EQ(takeTooltip(), tr("你的小队中至少要有一张zu卡牌。"));
    EXPECT_EQ(changes, 2);

    // Row 0 is still selected after its second tap was refused, so rows 1 to fitting - 1 fill the
    // cap and only the last tap is turned away.
    for (unsigned i = 1; i <= fitting; ++i) tap(row(i));
    EXPECT_EQ(takeTooltip(), tr("领导力不足"));
    EXPECT_EQ(list->selectedCards().size(), fitting);
    EXPECT_TRUE(row(fitting)->spriteDisabled()->isVisible());
    tap(row(0));
    EXPECT_FALSE(row(fitting)->spriteDisabled()->isVisible());
}

TEST_F(GeneralList, BreakingDownReportsFreeCardsAndSelectsNothing) {
    own(FOX)->locked(true);
    own(FOX);
    open(Row::MODE_BREAK_DOWN);
    tap(row(0));
    tap(row(1)->viewCard());
    takeTooltip();
    EXPECT_EQ(changes, 0);
    tap(row(1));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(list->selectedCards().empty());
}

TEST_F(GeneralList, ARowWarnsOfEquipmentTooGoodForItsWearerUntilThatChanges) {
    LUserCard* fox = own(FOX);
    auto* row = show<Row>();
    const Point lockPlace = row->layerLockIcon()->position();
    memory.mainCardCurSel(fox);
    row->detailFlags(Row::MODE_EQUIP | Row::SHOW_WEARER);
    row->card(arm(fox)->asCard());
    EXPECT_EQ(row->lblProfWarning()->text(), mlib::trf("只能装备给 %u 星以上的zu。", 4));
    EXPECT_TRUE(row->spriteDisabled()->isVisible());
    EXPECT_EQ(row->layerLockIcon()->position(), row->layerWeapon()->position());

    memory.mainCardCurSel(nullptr);
    row->reloadData();
    EXPECT_FALSE(row->spriteDisabled()->isVisible());
    EXPECT_EQ(row->lblEquippedTo()->text(), fox->mainSpec()->name());
    // The same row now takes a hero instead of equipment, so the lock icon has to leave the weapon
    // layer for the place noted before the first card was set.
    row->card(fox);
    EXPECT_EQ(row->layerLockIcon()->position(), lockPlace);
}

}  // namespace
