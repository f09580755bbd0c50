/*
 * Makes the texts of an announcement and stacks them in a table cell. The popup uses one cell as a
 * model that creates the texts and measures them with getCellSize(). A cell on display then takes
 * those texts through reloadDataWithContentLabel(), for which data() must already be set.
 * Measuring and stacking count the same parts and gaps, so a change to one needs the same change
 * in the other.
 */
#include "Classes/views/home/LEventCellView.h"

#include "Classes/module/LEvents.h"
#include "Classes/utils/ForwardPage.h"
#include "engine/base/Log.h"
#include "engine/controls/Button.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"

using namespace engine;

const LayoutLoader<LEventCellView> LEventCellViewLoader;

namespace {

// The tags let a reused cell find the texts it showed before. Rich text has its own, so that
// setRichTextPriority() finds nothing else.
enum Tag { TAG_TITLE = 100, TAG_LABEL = 101, TAG_RICH_TEXT = 102 };

constexpr float GAP = 5;
constexpr float SIDE_MARGINS = 20;

}  // namespace

void LEventCellView::bind(Bindings& layout) {
    layout.member("lblTitle", lblTitle);
    layout.member("layerLine", layerLine);
    layout.member("lblContent", lblContent);
    layout.member("nodeRichTextPlaceHolder", nodeRichTextPlaceHolder);
    layout.member("btnForward", btnForward);
    layout.tap("onForwardTapped", this, &LEventCellView::onForwardTapped);
}

void LEventCellView::onLoaded() {
    for (Label* model : {lblTitle, lblContent}) {
        // The labels made from these models take over the dimensions: a cell 600 wide wraps at
        // 580, and the height of 0 is left open for the text to decide.
        model->setDimensions({width() - SIDE_MARGINS, 0});
        model->setText("");
    }
}

Label* LEventCellView::createContentLabel(bool isTitle, const std::string& text) const {
    const Label* model = isTitle ? lblTitle : lblContent;
    auto* label = Label::create(text, model->fontName(), model->fontSize(), model->dimensions(), model->alignment(),
                                model->verticalAlignment());
    label->setFillColor(model->fillColor());
    // Content stands on its bottom left corner, so it extends upwards from the y that the stacking
    // gives it.
    label->setAnchorPoint(isTitle ? model->anchorPoint() : Point{0, 0});
    label->setPosition(model->position());
    if (isTitle) label->enableStroke(model->strokeColor(), model->strokeSize());
    return label;
}

RichText* LEventCellView::createRichTextContent(const std::string& text) const {
    auto* richText = RichText::create(text, nodeRichTextPlaceHolder->width());
    richText->setFontSize(lblContent->fontSize());
    richText->setFillColor(lblContent->fillColor());
    richText->setAnchorPoint(nodeRichTextPlaceHolder->anchorPoint());
    richText->setPosition(nodeRichTextPlaceHolder->position());
    return richText;
}

Size LEventCellView::getCellSize(const LEvents* notice, const Node* title, const Node* content) const {
    const float button = notice->forward_page().empty() ? 0 : btnForward->height() + GAP;
    return {width(), title->height() + layerLine->height() + content->height() + 4 * GAP + button};
}

void LEventCellView::reloadDataWithContentLabel(Label* title, Node* content) {
    for (Tag tag : {TAG_TITLE, TAG_LABEL, TAG_RICH_TEXT}) {
        // This only takes the old texts out of the cell; the popup's rows still hold them for the
        // next time they are shown.
        if (Node* old = childByTag(tag)) old->removeFromParent();
    }
    const bool isRich = cast<RichText>(content);
    expect(isRich || cast<Label>(content), "a notice's content is a label or a rich text");
    addChild(title, 0, TAG_TITLE);
    addChild(content, 0, isRich ? TAG_RICH_TEXT : TAG_LABEL);

    // Must be settled before the stacking, which skips a hidden button so that it leaves no hole
    // at the bottom.
    btnForward->setVisible(!data()->forward_page().empty());
    float y = GAP;
    // Listed from bottom to top, because y grows upwards.
    for (Node* part : std::initializer_list<Node*>{btnForward, content, layerLine, title}) {
        if (!part->isVisible()) continue;
        part->setPositionY(y);
        y += part->height() + GAP;
    }
}

void LEventCellView::setRichTextPriority(int priority) {
    // A cell with a plain label has no child with this tag and stays as it is.
    if (auto* richText = cast<RichText>(childByTag(TAG_RICH_TEXT))) richText->setTouchPriority(priority);
}

void LEventCellView::fixForwardTouchPriority(int priority) {
    btnForward->setTouchPriority(priority);
}

void LEventCellView::onForwardTapped() {
    lutils::do_forward_page(data()->forward_page());
}
