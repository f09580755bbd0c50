/*
 * Shows the announcements from LMemory as a table in a frame that grows with them. onEnter()
 * copies the list and records it as seen; after the transition reloadData() builds and measures
 * the rows, fits the frame to their total height and creates the table. The table then calls back
 * for sizes and cells, which are answered from those rows. LEventCellView serves twice, as the
 * maker of the texts and as the cell that displays them.
 */
#include "Classes/views/home/LEventsView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LEvents.h"
#include "Classes/utils/EventNotices.h"
#include "Classes/views/home/LEventCellView.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;
using namespace engine::actions;

const LayoutLoader<LEventsView> LEventsViewLoader;

namespace {

/// What the window keeps free around the frame, and what the frame takes beyond the table.
constexpr float WINDOW_MARGIN = 40;
constexpr Size FRAME_EXTRA{50, 190};

void fillParent(Scale9Sprite* background) {
    // The parent must have its final size by now, so fitFrame() resizes each parent before calling
    // this.
    background->setContentSize(background->parent()->contentSize());
    background->setPosition(background->parent()->contentCenter());
}

}  // namespace

LEventsView* LEventsView::popUp() {
    auto* view = createWithCCB(winSize());
    mlib::MScreenManager::popup(view);
    return view;
}

void LEventsView::bind(Bindings& layout) {
    layout.member("layerContainer", layerContainer);
    layout.member("spriteBG", spriteBG);
    layout.member("layerContent", layerContent);
    layout.member("spriteContentBG", spriteContentBG);
    layout.member("tableViewContent", tableViewContent);
    layout.member("spriteArrow", spriteArrow);
    layout.member("spriteTitleBG", spriteTitleBG);
    layout.member("lblTitle", lblTitle);
    layout.member("btnClose", btnClose);
    layout.tap("onCloseTapped", [this] { mlib::MScreenManager::closePopup(this); });
}

void LEventsView::onLoaded() {
    // Kept before fitFrame() resizes the container, so that each reload starts from the layout's
    // height and not from the last result.
    loadedFrameHeight = layerContainer->height();
    loadedTableHeight = tableViewContent->height();
    spriteArrow->runAction(repeatForever(sequence(moveBy(0.5f, {0, 10}), moveBy(0.5f, {0, -10}))));
}

void LEventsView::onEnter() {
    Layer::onEnter();
    auto* memory = LMemory::SharedInstance();
    // The popup has its own list, so entries added to or removed from LMemory's list meanwhile do
    // not upset the rows.
    events = memory->events().copy();
    // Recorded on entering, not on closing, so the list counts as seen however soon the player
    // leaves. save() comes last to include both values.
    memory->lastEventsHash(mlib::md5_string(lutils::split_join_events(events)));
    memory->lastPopupEvents(memory->today());
    memory->save();
}

void LEventsView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LEventsView::reloadData() {
    if (tableView) tableView->removeFromParent();
    // Set before buildRows(), whose model cell takes its width from here: a window 640 wide leaves
    // 550. The height is provisional.
    tableSize = {width() - WINDOW_MARGIN - FRAME_EXTRA.width, loadedTableHeight};
    buildRows();

    float frameHeight = loadedFrameHeight;
    if (contentHeight > loadedTableHeight) {
        // In a window 960 high, rows of 600 give a frame of 790 and a table of 600. Rows of 1200
        // would need 1390, so the frame stops at 920 and the table scrolls within 730.
        frameHeight = std::min(height() - WINDOW_MARGIN, contentHeight + FRAME_EXTRA.height);
        tableSize.height = frameHeight - FRAME_EXTRA.height;
    }
    fitFrame(frameHeight);

    tableView = TableView::create(this, tableSize);
    tableView->setDelegate(this);
    tableView->setFillOrder(TableView::FillOrder::TopDown);
    tableView->setPlaysTapSound(false);
    // Set before the table loads its cells, because tableCellAt() derives the priority of their
    // buttons from it.
    tableView->setTouchPriority(touchPriority());
    tableView->reloadData();
    tableViewContent->addChild(tableView);
    // Comes last because it reads the offsets of the new table.
    updateSpriteArrow();
}

void LEventsView::buildRows() {
    // Used only to create and measure the texts, never shown. It has the same size as the cells
    // from tableCellAt(), so the measured heights hold for them too.
    const LEventCellView* model = LEventCellView::createWithCCB(tableSize);
    rows.clear();
    contentHeight = 0;
    for (LEvents* notice : events) {
        const std::string& text = notice->content();
        Label* title = model->createContentLabel(true, notice->title());
        Node* content = RichText::isMarkup(text) ? static_cast<Node*>(model->createRichTextContent(text))
                                                 : model->createContentLabel(false, text);
        rows.push_back({notice, title, content, model->getCellSize(notice, title, content)});
        contentHeight += rows.back().size.height;
    }
}

void LEventsView::fitFrame(float frameHeight) {
    const float frameWidth = width() - WINDOW_MARGIN;
    layerContainer->setContentSize({frameWidth, frameHeight});
    layerContainer->setPosition(contentCenter());
    fillParent(spriteBG);
    // Measured from the top edge, so the title follows a growing frame: at a height of 790 it sits
    // at 768, and its background at 761.
    lblTitle->setPosition(frameWidth / 2, frameHeight - 22);
    spriteTitleBG->setPosition(lblTitle->position() - Point{0, 7});
    btnClose->setPositionX(frameWidth / 2);

    // In a frame that has grown, this panel is 20 larger than the table both ways: a frame of 600
    // by 790 gives 570 by 620 around a table of 550 by 600.
    layerContent->setContentSize({frameWidth - 30, frameHeight - 170});
    layerContent->setPosition(frameWidth / 2, 110);
    fillParent(spriteContentBG);
    spriteArrow->setPosition(layerContent->width() / 2, 0);
}

void LEventsView::updateSpriteArrow() {
    // The arrow shows only if the rows overflow the table and the offset has not yet reached its
    // maximum.
    spriteArrow->setVisible(contentHeight > tableSize.height &&
                            tableView->contentOffset().y < tableView->maxContentOffset().y);
}

void LEventsView::setTouchPriority(int priority) {
    Layer::setTouchPriority(priority);
    // The priority can be set before the first reloadData(), when there is no table yet.
    if (!tableView) return;
    // Cells that scroll in later get the current priority in tableCellAt().
    for (const auto& cell : tableView->visibleCells()) cast<LEventCellView>(cell.get())->setRichTextPriority(priority);
}

size_t LEventsView::tableCellCount(TableView*) {
    return rows.size();
}

Size LEventsView::tableCellSizeAt(TableView*, size_t index) {
    return rows[index].size;
}

TableViewCell* LEventsView::tableCellAt(TableView* table, size_t index) {
    auto* cell = table->dequeue<LEventCellView>();
    if (!cell) cell = LEventCellView::createWithCCB(tableSize);
    // One below the table's number, so that button and table do not share a priority.
    cell->fixForwardTouchPriority(table->touchPriority() - 1);
    // Must precede the next call, which reads the notice's link to decide whether the button
    // shows.
    cell->data(rows[index].notice.get());
    cell->reloadDataWithContentLabel(rows[index].title, rows[index].content);
    // Only works once the content is in the cell, since it is looked up there by its tag.
    cell->setRichTextPriority(touchPriority());
    return cell;
}

void LEventsView::scrollViewDidScroll(ScrollView*) {
    updateSpriteArrow();
}
