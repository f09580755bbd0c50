/*
 * Lists the bonds of a card in a table, or shows a notice if there are none. The view is the
 * table's data source: reloadData picks table or notice, and tableCellAt hands a bond to each row,
 * which draws itself. A tap on a member bubbles through its row to onPartnerSmallViewTapped, which
 * opens a viewer and keeps it in LMemory.
 */
#include "Classes/views/cards/LPartnersView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LPartnerSpec.h"
#include "Classes/views/cards/LCardScrollView.h"
#include "Classes/views/cards/LPartnerCellView.h"
#include "Classes/views/cards/LPartnerSmallView.h"
#include "mlib/ccext/MScreenManager.h"

using engine::TableView;
using mlib::MScreenManager;

const LayoutLoader<LPartnersView> LPartnersViewLoader;

namespace {
constexpr float NOTICE_PADDING = 50;
}

void LPartnersView::bind(engine::Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("layerEmpty", layerEmpty);
    layout.member("spriteEmptyBG", spriteEmptyBG);
    layout.member("lblEmpty", lblEmpty);
}

void LPartnersView::onLoaded() {
    tableView = TableView::create(this, tableViewContent->contentSize());
    tableView->setFillOrder(TableView::FillOrder::TopDown);
    tableViewContent->addChild(tableView);
    // The background is sized from the text, so a longer translation still fits.
    spriteEmptyBG->setPreferredSize({layerEmpty->width(), lblEmpty->height() + NOTICE_PADDING});
}

void LPartnersView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

size_t LPartnersView::partnerCount() const {
    // No card counts as no bonds. The table then has no rows, so tableCellAt can use the card
    // without a check.
    return card() ? card()->partners().size() : 0;
}

void LPartnersView::reloadData() {
    layerEmpty->setVisible(isPartnersEmpty());
    tableView->setVisible(!isPartnersEmpty());
    tableView->reloadData();
}

Size LPartnersView::tableCellSize(TableView*) {
    // Measured on a row built for this purpose at the first call and kept from then on, as the
    // table asks for the size often and building a layout is costly.
    static const Size size = LPartnerCellView::createWithCCB(engine::winSize())->contentSize();
    return size;
}

engine::TableViewCell* LPartnersView::tableCellAt(TableView* table, size_t index) {
    auto* row = table->dequeue<LPartnerCellView>();
    if (!row) {
        row = LPartnerCellView::createWithCCB(tableViewContent->contentSize());
        // Added only when a row is created. A reused row still has its listener, and a second one
        // would open the viewer twice for a tap.
        row->addEventListener(LPartnerSmallView::EVENT_TAPPED, this, &LPartnersView::onPartnerSmallViewTapped);
    }
    // This only stores the bond. The row redraws when it enters the stage.
    row->partner(card()->partners()[index]);
    MScreenManager::setTouchPriorityForAllChildren(row, touchPriority());
    return row;
}

void LPartnersView::onPartnerSmallViewTapped(mlib::MEvent* event) {
    Array<engine::Object> family;
    // The event's target is the tapped icon, not the row that passed it on. Its card is set,
    // because an icon without one sends no event.
    for (LMainSpec* row : LMainSpec::getCardsByFamilyID(event->target<LPartnerSmallView>()->card()->familyId()))
        family.add(LUserCard::create(row));

    // A member tapped inside such a viewer replaces it, so that viewers do not pile up.
    LMemory* memory = LMemory::SharedInstance();
    LCardScrollView* previous = memory->curPartnerDetailView();
    if (previous && MScreenManager::isOpen(previous)) MScreenManager::closePopup(previous);

    auto* viewer = LCardScrollView::open(family, 0);
    // Forgets the viewer once it is closed, so that the next tap does not find an old one.
    viewer->addEventListener(LCardScrollView::EVENT_CLOSE_TAPPED, [memory] { memory->curPartnerDetailView(nullptr); });
    memory->curPartnerDetailView(viewer);
}
