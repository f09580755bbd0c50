/*
 * Sizes and places nodes from their measured widths and heights, so the texts have to be in before
 * a call. Heights add up from the bottom, as y grows upwards and a node's y is its top edge. The
 * two detail functions share stackRows, which sums the row heights, sizes the content and then
 * walks down through placeRow; nothing is kept between calls.
 */
#include "Classes/utils/LayoutAdjusters.h"

#include "engine/controls/Button.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <span>

using namespace engine;

namespace lutils {
namespace {

constexpr float BACKGROUND_OVERHANG = 20;
constexpr int BACKGROUND_Z = -9999;
constexpr float SUIT_ROW_GAP = 10;

bool isShown(const Node* node) {
    return node && node->isVisible();
}

float shownHeight(const Node* node) {
    return isShown(node) ? node->height() * node->scale() : 0;
}

void setHeight(Node* node, float height) {
    node->setContentSize({node->width(), height});
}

void cover(Scale9Sprite* background, const Node* layer) {
    background->setPreferredSize(layer->contentSize());
    background->setPosition(layer->contentCenter());
}

float nameBoxHeight(const DetailRow& row, float inset) {
    return row.nameLabel->height() + 2 * inset;
}

// Serves both the sum and the placing in stackRows, which keeps the two in step. A hidden
// description takes no room.
float rowHeight(const DetailRow& row, float inset) {
    return nameBoxHeight(row, inset) + (row.description->isVisible() ? row.description->height() : 0);
}

void placeRow(const DetailRow& row, float top, float inset) {
    const float boxHeight = nameBoxHeight(row, inset);
    setHeight(row.nameLayer, boxHeight);
    cover(row.nameBackground, row.nameLayer);
    // Label and icon are placed inside the name layer, but the layer and the description in the
    // coordinates of the content.
    row.nameLabel->setPositionY(boxHeight - inset);
    if (row.icon) row.icon->setPositionY(boxHeight / 2);
    row.nameLayer->setPositionY(top);
    row.description->setPositionY(top - boxHeight);
}

float stackRows(Node* content, Node* title, std::span<const DetailRow> rows, float inset) {
    // Taking one gap off in advance leaves gaps between rows only, none under the title. Title 30
    // and rows of 50 and 70 give 30 - 10 + 60 + 80 = 160, with row tops at 130 and 70.
    float height = title->height() - SUIT_ROW_GAP;
    for (const DetailRow& row : rows) height += rowHeight(row, inset) + SUIT_ROW_GAP;
    setHeight(content, height);
    title->setPositionY(height);

    float top = height - title->height();
    for (const DetailRow& row : rows) {
        placeRow(row, top, inset);
        top -= rowHeight(row, inset) + SUIT_ROW_GAP;
    }
    return height;
}

}  // namespace

float arrange_nodes_Horizontal(Node* first, const std::vector<NodeAfterGap>& others) {
    float total = first->width() * first->scaleX();
    for (const auto& [gap, node] : others) {
        total += gap;
        if (!node) break;
        // `total` is relative to `first`: widths 30 and 20 with gaps 4 and 16 put the nodes at +34
        // and +70.
        node->setPositionX(first->positionX() + total);
        total += node->width() * node->scaleX();
    }
    return total;
}

void centre_row(const Node* row, std::initializer_list<Node*> nodes, float gap) {
    // Starts at -gap because n nodes have n - 1 gaps. Widths 30 and 50, 10 apart in a row of 200,
    // total 90 and start at 55 and 95.
    float total = -gap;
    for (const auto* node : nodes) total += node->width() + gap;
    float x = (row->width() - total) / 2;
    for (auto* node : nodes) {
        node->setPositionX(x);
        x += node->width() + gap;
    }
}

Size set_auto_prefer_vertical(Node* layer, Scale9Sprite* background, Node* top, Node* middle, Node* bottom,
                              float topMargin, float bottomMargin, float upperGap, float lowerGap) {
    float y = bottomMargin;
    const auto stack = [&y](Node* node, Node* below, float gap) {
        if (!isShown(node)) return;
        // A gap counts only above a shown neighbour, so a hidden node takes its gap along. The
        // height is added first because y is the top edge.
        y += shownHeight(node) + (isShown(below) ? gap : 0);
        node->setPositionY(y);
    };
    stack(bottom, nullptr, 0);
    stack(middle, bottom, lowerGap);
    stack(top, middle, upperGap);

    setHeight(layer, y + topMargin);
    if (background) cover(background, layer);
    return layer->contentSize();
}

void adjust_button_size(Button* button, float margin) {
    const float needed = button->titleNode()->width() + 2 * margin;
    if (button->width() < needed) button->setPreferredSize({needed, button->height()});
}

void adjust_button_title(Button* button, float margin) {
    const float needed = button->titleNode()->width() + 2 * margin;
    // The margins shrink with the title: a title of 90 with margins of 10 on a button of 100 gets
    // the scale 100 / 110.
    if (button->width() < needed) button->titleNode()->setScale(button->width() / needed);
}

void setFontSizeByLength(Node* label, float maxWidth) {
    // A text that would shrink out of reading, such as another player's endless name, is cut to the width instead.
    constexpr float SMALLEST_SCALE = 0.55f;
    if (auto* text = dynamic_cast<Label*>(label); text && text->width() * SMALLEST_SCALE > maxWidth) {
        text->setMaxWidth(maxWidth);
    }
    // Reads the width again, since setMaxWidth may have changed it.
    label->setScale(label->width() > maxWidth ? maxWidth / label->width() : 1);
}

void add_adjust_background(Node* layer, const std::string& file) {
    const Size size(layer->width() + 2 * BACKGROUND_OVERHANG, layer->height() + 2 * BACKGROUND_OVERHANG);
    Scale9Sprite* background = Scale9Sprite::create(file, size);
    background->setPosition(layer->contentCenter());
    layer->addChild(background, BACKGROUND_Z);
}

float adjust_detail_skill_content(Node* content, Node* title, const DetailRow& row, float nameX, float inset) {
    row.nameLabel->setPositionX(nameX);
    return stackRows(content, title, {&row, 1}, inset);
}

float adjust_detail_equip_suit_content(Node* content, Node* title, const std::vector<DetailRow>& rows, float inset) {
    // The count serves as the length of a prefix, hence the rule that visible rows come first.
    const auto shown = std::count_if(rows.begin(), rows.end(), [](auto& row) { return row.nameLayer->isVisible(); });
    return stackRows(content, title, std::span(rows).first(shown), inset);
}

}  // namespace lutils
