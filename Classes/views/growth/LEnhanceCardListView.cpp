#include "Classes/views/growth/LEnhanceCardListView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/views/cards/LCardFilterView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/growth/EnhanceRules.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"

using namespace growth;

const LayoutLoader<LEnhanceCardListView> LEnhanceCardListViewLoader;

Property<Ref<LCardFilter>>& LEnhanceCardListView::storedFilter() const {
    return memory().filterEnhanceTarget;
}

unsigned LEnhanceCardListView::excludedKinds() const {
    return LCardFilterView::FLAG_MONSTER;
}

void LEnhanceCardListView::reloadData() {
    const auto cards = filtered(memory().getEnhancableCards());
    mlib::sort_ccarray(cards, lutils::sort_card_desc);
    if (isEnhanceGuided()) moveStartersToFront(cards);

    replaceTable(LCardTableView::kCellModeEnhanceTarget, LCardTableView::kSelectModeSingle);
    tableView->addEventListener(LCardTableView::EVENT_CELL_TAPPED, this, &LEnhanceCardListView::onCardTapped);
    showCards(cards);
}

void LEnhanceCardListView::onTabShown() {
    if (isEnhanceGuided()) showEnhanceStep(GUIDE_ENHANCE_TARGET_ROW, "kNewbieConverEnhanceCard", holdFirstRow());
}

void LEnhanceCardListView::onCardTapped(mlib::MEvent* event) {
    LUserCard* card = event->target<LCardCellViewBase>()->userCard();
    if (card->level() >= card->maxLevel()) {
        event->cancel();
        LTextTooltipView::show(mlib::tr("这张卡牌已经升级到了满级。"));
        return;
    }
    const LUserCard* previous = memory().enhanceTargetCard();
    if (!previous || previous->isMainCard() != card->isMainCard())
        memory().enhanceMaterialCards(Array<LUserCard>::create());
    memory().enhanceTargetCard(card);
    memory().enhanceMaterialCards().removeIf([card](const LUserCard* material) { return isSameCard(material, card); });
    dispatchEvent(EVENT_CARD_SELECTED);
}
