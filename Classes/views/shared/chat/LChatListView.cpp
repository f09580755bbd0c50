/*
 * Shows a conversation as a table of bubbles whose heights follow their texts, above an input bar
 * that moves with the keyboard. A derived list supplies the lines and cells; `refill` updates the
 * table, which asks `tableCellSizeAt` for heights and `tableCellAt` for filled rows. Both measure
 * with the hidden `tmpCellView`, so it has to exist before the table is filled. Offset 0 is the
 * end with the newest line, and `refill` either keeps the reader's lines in view or goes there.
 * Changes of the keyboard or the input shift the table's bottom edge and then scroll to the newest
 * line.
 */
#include "Classes/views/shared/chat/LChatListView.h"

#include <cmath>
#include <limits>
#include <optional>

#include "Classes/utils/Labels.h"
#include "Classes/utils/TimeFormat.h"
#include "mlib/ccext/MNodeUtils.h"

using namespace engine;

namespace {

// Added to the text height both when a row is measured and when its bubble is drawn, so that the
// two stay in step.
constexpr float BUBBLE_PADDING = 20;
constexpr float EXTRA_ROOM = 5;
constexpr float NAME_WITHOUT_BADGE = 20;
constexpr float LONGEST_INPUT_HEIGHT = 115;
constexpr float INPUT_BAR_MARGIN = 50;
constexpr Color3 NAME_FILL{255, 255, 255};
constexpr Color3 NAME_STROKE{0, 0, 0};
constexpr float NAME_STROKE_WIDTH = 2;
/// A line is at most as long as its input allows, but one from elsewhere may be of any length: its bubble grows to this
/// many lines, and the rest is cut.
constexpr std::size_t MOST_LINES = 8;
const Rect BUBBLE_INSETS{0, 0, 40, 10};

}  // namespace

// Offsets fall below 0 as the reader scrolls back. With a view of 400, contents of 1000 and an
// offset of -250, 80 points of new lines give -330. Contents that fit the view, or an offset of
// exactly 0, give none.
std::optional<float> chat::keptOffset(float offsetY, float viewHeight, float contentHeight, float grownBy) {
    if (viewHeight - contentHeight >= 0 || offsetY == 0) return std::nullopt;
    return offsetY - grownBy;
}

// ---- A line ----

void LChatCellView::bind(Bindings& layout) {
    layout.member("lblName", lblName);
    layout.member("lblTime", lblTime);
    layout.member("lblText", lblText);
    layout.member("spriteVIP", spriteVIP);
    layout.member("spriteChatCellViewDialog", spriteChatCellViewDialog);
    layout.member("chatCellViewDialogLayer", chatCellViewDialogLayer);
    layout.member(spriteLayerName(), chatCellViewSpriteLayer);
}

// Records the layout's own position and sizes before any line changes them; measuring and reuse
// start from these.
void LChatCellView::onLoaded() {
    for (Label* label : {lblName(), lblText(), lblTime()}) label->setText("");
    nameOrigin = lblName()->position();
    loadedSize = contentSize();
    loadedDialog = chatCellViewDialogLayer()->contentSize();
    loadedBubble = spriteChatCellViewDialog()->preferredSize();
}

// Expects `setCellViewSize` to have run for the same text. A reused cell still carries the
// previous writer's look, so position, badge and colours are set back before the special cases.
void LChatCellView::showLine(const Line& line) {
    lblName()->setPosition(nameOrigin);
    spriteVIP()->setVisible(true);
    // Other players' names and words are plain text.
    lblName()->setText(line.name);
    if (!line.isVip) {
        spriteVIP()->setVisible(false);
        lblName()->setPositionX(NAME_WITHOUT_BADGE);
    }
    lblName()->setFillColor(NAME_FILL);
    lblName()->enableStroke(NAME_STROKE, NAME_STROKE_WIDTH);
    lutils::set_legend_name_color(lblName(), line.name, false);
    if (line.isLegend) lutils::set_legend_name_color(lblName(), "", true);
    showText(line.text);
    const float bubbleHeight = lblText()->height() + BUBBLE_PADDING;
    Layer* dialog = chatCellViewDialogLayer();
    dialog->setContentSize({dialog->width(), bubbleHeight});
    mlib::change_s9sprite_frame(spriteChatCellViewDialog(),
                                line.isOwn ? "bg_chat_cell_self.png" : "bg_chat_cell_other.png", dialog->contentSize(),
                                BUBBLE_INSETS);
    lblText()->setPositionY(bubbleHeight / 2);
    spriteChatCellViewDialog()->setPositionY(bubbleHeight / 2);
    lblTime()->setText(lutils::localTime(line.time));
}

void LChatCellView::showText(const std::string& text) {
    Label* label = lblText();
    const float width = label->dimensions().width;
    label->setDimensions({width, 0});
    label->setText(text);
    if (const std::size_t lines = label->lineCount(); lines > MOST_LINES)
        label->setDimensions({width, label->height() / lines * MOST_LINES});
}

// Overwrites the measuring cell's text. If the layout's bubble layer is 50 high, a text of 70
// needs 90 and the row grows by 90 - 50 + 5 = 45; a text of 30 needs just 50 and the row keeps its
// loaded height.
Size LChatCellView::getCellViewSize(const std::string& text) {
    showText(text);
    const float needed = lblText()->height() + BUBBLE_PADDING;
    const float extra = needed > loadedDialog.height ? needed - loadedDialog.height + EXTRA_ROOM : 0;
    return {loadedSize.width, loadedSize.height + extra};
}

// Takes the bubble's sizes from the measuring cell, because `showLine` may have stretched this one
// for an earlier line. The header goes to the top of the row and the bubble layer one header
// height lower.
void LChatCellView::setCellViewSize(LChatCellView* measuringCell, const std::string& text) {
    const Size size = measuringCell->getCellViewSize(text);
    chatCellViewDialogLayer()->setContentSize(measuringCell->loadedDialog);
    spriteChatCellViewDialog()->setContentSize(measuringCell->loadedBubble);
    chatCellViewDialogLayer()->setPositionY(size.height - chatCellViewSpriteLayer()->height());
    chatCellViewSpriteLayer()->setPositionY(size.height);
    setContentSize(size);
}

// ---- The conversation ----

void LChatListView::bind(Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("textView", textView);
    layout.member("movelayer", movelayer);
    layout.member("btnSend", btnSend);
    layout.member("textViewEdit", textViewEdit);
    layout.optional("tmpCellView", tmpCellView);
}

void LChatListView::onLoaded() {
    auto* table = TableView::create(this, tableViewContent()->contentSize());
    table->setDelegate(this);
    table->setFillOrder(TableView::FillOrder::TopDown);
    table->setAnchorPoint({0, 0});
    table->setPosition(0, 0);
    table->setPlaysTapSound(false);
    tableViewContent()->addChild(table);
    tableView(table);

    // A cell placed in the layout gives way to one from `createCell`, so that rows are measured in
    // the layout they are shown in. Its actions are stopped because they would keep it alive.
    if (tmpCellView()) tmpCellView()->removeFromParent();
    tmpCellView(createCell());
    tmpCellView()->stopAllActions();
    moveLayerOrigin = movelayer()->position();

    textView()->setMaxLength(LONGEST_LINE);
    textView()->setMaxHeight(LONGEST_INPUT_HEIGHT);
    textView()->setDelegate(this);
    textView()->setAutoSizing(true);
}

void LChatListView::setSendButtonEnable() {
    // Only an empty text disables the button; spaces count as text.
    btnSend()->setEnabled(!textView()->getText().empty());
}

void LChatListView::scrollToNewest() {
    TableView* table = tableView();
    // A list shorter than the view rests at its top.
    if (lineCount() == 0 || table->containerSize().height <= table->viewSize().height) return;
    table->setContentOffset({0, 0});
}

void LChatListView::reloadLines() {
    refill(false);
}

void LChatListView::addLines() {
    refill(true);
}

void LChatListView::refill(bool onlyAdded) {
    TableView* table = tableView();
    // Offset and height are read before the table changes, since the growth is the difference
    // between the old and new heights.
    const Point offset = table->contentOffset();
    const float contentHeight = table->containerSize().height;
    // A growth of 0 merely asks whether the reader has scrolled away from the newest line.
    const std::optional<float> kept = chat::keptOffset(offset.y, table->viewSize().height, contentHeight, 0);
    if (onlyAdded)
        table->appendCells();
    else
        table->reloadData();
    if (kept) {
        const float grown = table->containerSize().height - contentHeight;
        // Uses the old offset and height as the first call did, so there is a value here again.
        table->setContentOffset({0, *chat::keptOffset(offset.y, table->viewSize().height, contentHeight, grown)});
    } else {
        scrollToNewest();
    }
    setSendButtonEnable();
}

size_t LChatListView::tableCellCount(TableView*) {
    return lineCount();
}

Size LChatListView::tableCellSizeAt(TableView*, size_t index) {
    std::string text = textAt(index);
    // The text is compared as well as the index, so a different line at the same place is measured
    // again.
    if (index < measuredRows.size() && measuredRows[index].first == text) return measuredRows[index].second;
    const Size size = tmpCellView()->getCellViewSize(text);
    if (index >= measuredRows.size()) measuredRows.resize(index + 1);
    measuredRows[index] = {std::move(text), size};
    return size;
}

TableViewCell* LChatListView::tableCellAt(TableView* table, size_t index) {
    auto* cell = dynamic_cast<LChatCellView*>(table->dequeueCell());
    if (!cell) cell = createCell();
    prepareCell(cell, index);
    const LChatCellView::Line line = lineAt(index);
    // Sizing comes first: it restores the bubble layer's loaded width, which `showLine` reads
    // before setting the final bubble height.
    cell->setCellViewSize(tmpCellView(), line.text);
    cell->showLine(line);
    return cell;
}

// Raising the table's bottom by `distance` and shortening it by as much keeps its top in place:
// 250 turns a bottom of 100 and a height of 600 into 350 and 350. The view size must change before
// `scrollToNewest`, which compares against it.
void LChatListView::moveFor(float distance) {
    TableView* table = tableView();
    table->setPositionY(table->positionY() + distance);
    table->setViewSize({table->viewSize().width, table->viewSize().height - distance});
    scrollToNewest();
    movelayer()->setPositionY(movelayer()->positionY() + distance);
}

void LChatListView::textViewTextChanged(mlib::MTextView*, const std::string&) {
    setSendButtonEnable();
}

void LChatListView::textViewKeyboardWillShow(mlib::MTextView*, float keyboardHeight, float) {
    // Moves by what is still lacking: with the bar's bottom at 0, a keyboard of 250 moves it by
    // 250, and a change to 300 then adds 50. This is why a frame change can take the same path.
    moveFor(keyboardHeight - movelayer()->convertToWorldSpace({0, 0}).y);
}

void LChatListView::textViewKeyboardChangeFrame(mlib::MTextView* view, float keyboardHeight, float duration) {
    textViewKeyboardWillShow(view, keyboardHeight, duration);
}

void LChatListView::textViewKeyboardWillHide(mlib::MTextView*, float, float) {
    // Negative while the bar is raised, and 0 when it is already in its place.
    moveFor(moveLayerOrigin.y - movelayer()->positionY());
}

void LChatListView::textViewTextChangeSize(mlib::MTextView* view, float heightChange) {
    if (std::abs(heightChange) > std::numeric_limits<float>::epsilon()) {
        const float factor = director().contentScaleFactor();
        // At a scale factor of 2, an input 30 high makes the bar 30 * 2 + 50 = 110 high and the
        // edit frame 110 / 2 = 55.
        movelayer()->setContentSize({movelayer()->width(), view->height() * factor + INPUT_BAR_MARGIN});
        textViewEdit()->setContentSize({movelayer()->width() / factor, movelayer()->height() / factor});
        TableView* table = tableView();
        table->setPositionY(table->positionY() + heightChange);
        table->setViewSize({table->viewSize().width, table->viewSize().height - heightChange});
        scrollToNewest();
    }
    setSendButtonEnable();
}
