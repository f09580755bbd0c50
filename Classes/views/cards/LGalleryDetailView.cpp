#include "Classes/views/cards/LGalleryDetailView.h"

#include <set>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserProp.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/views/cards/LCardScrollView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/home/tabs/TabRow.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "mlib/ccext/MGrid.h"

using engine::TableView;

const LayoutLoader<LGalleryDetailView> LGalleryDetailViewLoader;
const LayoutLoader<LGalleryDetailCellView> LGalleryDetailCellViewLoader;

namespace {

constexpr size_t ICONS_PER_ROW = 5;
constexpr float GRID_PADDING = 50;
constexpr float ICON_GAP = 5;
/// The grid's padding is above the icons too, so rows overlap.
constexpr float ROW_PITCH = 0.75f;

std::set<unsigned> cardsWithFragments() {
    std::set<unsigned> cardIds;
    for (const LUserFragment* fragment : LMemory::SharedInstance()->getFragmentProps(false))
        cardIds.insert(fragment->fuseCardId());
    return cardIds;
}

}  // namespace

void LGalleryDetailView::bind(engine::Bindings& layout) {
    layout.member("lblTitle", lblTitle);
    layout.member("lblCount", lblCount);
    layout.member("tableViewContent", tableViewContent);
    layout.tap("onBackTapped", [] { MainScene::switchTab(TAB_GALLERY); });
}

void LGalleryDetailView::setContext(engine::Object* context) {
    const unsigned kind = TabRequest::numberIn(context).value_or(0);
    lblTitle->setText(collection::titleOf(kind));
    rows = collection::entriesOf(kind, true);
    progress = collection::progressOf(rows);
    entries = Array<LReward>::create();
    for (LSpecsBase* row : rows) entries.add(LReward::create(row));
}

void LGalleryDetailView::onEnter() {
    Layer::onEnter();
    lblCount->setText(progress.textWithShare());
    if (tableView) return;
    tableView = TableView::create(this, tableViewContent->contentSize());
    tableView->setFillOrder(TableView::FillOrder::TopDown);
    tableViewContent->addChild(tableView);
}

size_t LGalleryDetailView::tableCellCount(TableView*) {
    // The last row is a blank one.
    return (entries.size() + ICONS_PER_ROW - 1) / ICONS_PER_ROW + 1;
}

Size LGalleryDetailView::tableCellSize(TableView*) {
    static const Size size = LGalleryDetailCellView::createWithCCB(tableViewContent->contentSize())->contentSize();
    return {size.width, size.height * ROW_PITCH};
}

engine::TableViewCell* LGalleryDetailView::tableCellAt(TableView* table, size_t index) {
    auto* row = table->dequeue<LGalleryDetailCellView>();
    if (!row) row = LGalleryDetailCellView::createWithCCB(tableViewContent->contentSize());

    Array<LReward> shown;
    const size_t end = std::min(entries.size(), (index + 1) * ICONS_PER_ROW);
    for (size_t i = index * ICONS_PER_ROW; i < end; ++i) shown.add(entries[i]);
    row->viewGalleryDetail(this);
    row->data(shown);
    return row;
}

void LGalleryDetailView::showDetail(mlib::MEvent* event) {
    const LReward* tapped = event->target<LCardViewSmall>()->data();
    const std::set<unsigned> glimpsed = cardsWithFragments();

    auto pages = Array<engine::Object>::create();
    size_t start = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto* hero = cast<LMainSpec>(rows[i]);
        if (!collection::isCollected(rows[i]) && !(hero && glimpsed.contains(hero->cardId()))) continue;
        if (entries[i] == tapped) start = pages.size();
        pages.add(entries[i]->context());
    }
    LCardScrollView::open(pages, static_cast<unsigned>(start));
}

void LGalleryDetailCellView::bind(engine::Bindings& layout) {
    layout.member("grid", grid);
}

void LGalleryDetailCellView::onLoaded() {
    grid->padding(GRID_PADDING);
    grid->gapHorizontal(ICON_GAP);
}

void LGalleryDetailCellView::data(Array<LReward> entries) {
    setVisible(!entries.empty());
    auto icons = Array<Node>::create();
    for (LReward* entry : entries) {
        auto* icon = LCardViewSmall::createWithCCB(engine::winSize());
        icon->checkIfGray(true);
        icon->data(entry);
        if (auto* page = viewGalleryDetail())
            icon->addEventListener(LCardViewSmall::EVENT_TAPPED, page, &LGalleryDetailView::showDetail);
        icons.add(icon);
    }
    grid->nodes(icons);
}
