#include "Classes/views/cards/LMainCardForEquipView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LCardFilter.h"
#include "Classes/module/LUserCard.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/views/cardlist/LCardTableView.h"
#include "Classes/views/cards/LCardFilterView.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/LTabTop.h"
#include "mlib/c++/mlib_utils.h"

const LayoutLoader<LMainCardForEquipView> LMainCardForEquipViewLoader;

namespace {
constexpr unsigned CONVERSATION_PICK_WEARER = 144;
constexpr unsigned CONVERSATION_WEARER_PICKED = 145;
}  // namespace

void LMainCardForEquipView::bind(engine::Bindings& layout) {
    layout.member("tabTop", tabTop);
    layout.member("tableViewContent", tableViewContent);
    layout.member("btnBack", btnBack);
    layout.tap("onBackTapped", [] { MainScene::popTab(); });
    layout.tap("onFilterTapped", this, &LMainCardForEquipView::onFilterTapped);
}

void LMainCardForEquipView::onLoaded() {
    filter(LCardFilter::create());
    tabTop->tabTop()->adjustBtnBG(2);
    tableView = LCardTableView::create(LCardTableView::kCellModeVavudEquip, LCardTableView::kSelectModeSingle,
                                       tableViewContent->contentSize());
    tableViewContent->addChild(tableView);
    tableView->addEventListener(LCardTableView::EVENT_CELL_TAPPED, this, &LMainCardForEquipView::onCellTapped);
    btnBack->setTouchPriority(tableView->touchPriority() - 1);
}

void LMainCardForEquipView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LMainCardForEquipView::reloadData() {
    const auto cards = filter()->filterCards(LMemory::SharedInstance()->mainCards());
    mlib::sort_ccarray(cards, lutils::sort_main_card_for_equip);
    tableView->cards(cards);
    tableView->reloadData();
}

void LMainCardForEquipView::onTabShown() {
    if (LMemory::SharedInstance()->curConversationID() != CONVERSATION_PICK_WEARER) return;

    // The row has to stay under the guide's arrow. This comes first, since it lays the rows out anew.
    tableView->setDirection(LCardTableView::Direction::None);
    const auto goOn = [table = tableView] {
        table->setDirection(LCardTableView::Direction::Vertical);
        LMemory::SharedInstance()->curConversationID(CONVERSATION_WEARER_PICKED);
    };
    guide::whenClosed(LDialogView::showConversation(CONVERSATION_PICK_WEARER, tableView->cellAt(0)), goOn);
}

void LMainCardForEquipView::onCellTapped(mlib::MEvent* event) {
    const Ref<LUserCard> card = event->target<LCardCellViewBase>()->userCard();
    dispatchEvent(mlib::MEvent(events::MAIN_CARD_SELECTED, card));
    LMemory::SharedInstance()->dispatchEvent(mlib::MEvent(events::MAIN_CARD_SELECTED, card));
    MainScene::popTab();
}

void LMainCardForEquipView::onFilterTapped() {
    constexpr unsigned flags = LCardFilterView::FLAG_MONSTER | LCardFilterView::FLAG_EQUIPMENT;
    LCardFilterView::open(filter(), flags, this, [this] { reloadData(); });
}
