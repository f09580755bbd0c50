/*
 * Lists the cards that can evolve and passes the tapped one to the evolve page through the client
 * state. Each reload filters and sorts the cards, then builds a new single-select table whose taps
 * come back to onCardTapped().
 */
#include "Classes/views/growth/LEvolveCardListView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/views/cards/LCardFilterView.h"
#include "Classes/views/growth/EvolveRules.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LDialogView.h"
#include "mlib/c++/mlib_utils.h"

using namespace growth;

const LayoutLoader<LEvolveCardListView> LEvolveCardListViewLoader;

Property<Ref<LCardFilter>>& LEvolveCardListView::storedFilter() const {
    return memory().filterEvolve;
}

unsigned LEvolveCardListView::excludedKinds() const {
    return LCardFilterView::FLAG_MONSTER | LCardFilterView::FLAG_EQUIPMENT;
}

void LEvolveCardListView::reloadData() {
    const auto cards = filtered(memory().getEvolvableCards());
    // Emptied on each reload, so that no answer cached for an earlier state of the materials is
    // used again.
    memory().evolveMaterialEnoughCache().clear();
    memory().updateMainCardsSortedByCompareMaterial(true);
    mlib::sort_ccarray(cards, lutils::sort_card_evolve);

    replaceTable(LCardTableView::kCellModeEvolve, LCardTableView::kSelectModeSingle);
    tableView->parentDispatcher(this);
    tableView->addEventListener(LCardTableView::EVENT_CELL_TAPPED, this, &LEvolveCardListView::onCardTapped);
    showCards(cards);
}

void LEvolveCardListView::onTabShown() {
    if (advanceGuide(GUIDE_EVOLVE_ROW, GUIDE_EVOLVE_BUTTON))
        LDialogView::showConversation(GUIDE_EVOLVE_ROW, holdFirstRow());
}

void LEvolveCardListView::onCardTapped(mlib::MEvent* event) {
    LUserCard* card = event->target<LCardCellViewBase>()->userCard();
    // Both cards are stored before the materials are refreshed, and the tab is popped last,
    // because the evolve page reads this selection when it is shown again.
    memory().evolveSrcCard(card);
    memory().evolveDstCard(card->createEvolveTargetCard());
    refreshEvolveMaterials();
    MainScene::popTab();
}
