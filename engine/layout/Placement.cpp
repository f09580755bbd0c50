/*
 * Works out the sizes and positions of nodes from the placement attributes of their elements. A
 * single node is sized first and placed later, since centring and far pins depend on its box. For
 * a row, column or grid, an `Arrangement` first tells the children their room and share, and, once
 * they are built, fits the container around them if it has no size and moves each to its slot. The
 * vertical axis points up, so columns and grids count down from the top edge.
 */
#include "engine/layout/Placement.h"

#include <algorithm>

#include "engine/layout/Properties.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// One direction of the plane, so that each rule is written once for both.
struct Axis {
    // Pointers to members let one piece of code read x and width or y and height, depending on the
    // axis it is given.
    float Point::*coordinate;
    float Size::*extent;
    const char* nearPin;
    const char* farPin;
    bool isFirst;
};

constexpr Axis HORIZONTAL{&Point::x, &Size::width, "left", "right", true};
constexpr Axis VERTICAL{&Point::y, &Size::height, "bottom", "top", false};

// Nothing means that the pin is absent, which differs from a pin of 0: `left="0"` does hold the
// node to the edge.
std::optional<float> pin(const LayoutElement& element, const char* name, float whole) {
    const LayoutAttribute* attribute = element.find(name);
    return attribute ? std::optional(attribute->asLength(whole)) : std::nullopt;
}

/// One half of a pair, trimmed, and the pair that it belongs to.
struct Half {
    const LayoutAttribute* pair;
    std::string_view text;

    float asLength(float whole) const { return pair->asLength(text, whole); }
};

/// One half of a pair such as `size` or `pos`; nothing when it is absent or left empty. It is read in place, since
/// every row of a list reads its pairs again.
std::optional<Half> half(const LayoutElement& element, const char* name, const Axis& axis) {
    const LayoutAttribute* pair = element.find(name);
    if (!pair) return std::nullopt;
    const std::string_view value = pair->value;
    // Each axis looks for the comma from its own end. "120,40" gives "120" and "40", a lone "120"
    // serves both axes, and ",40" leaves the width undeclared. The result points into the
    // element's attribute, so it must not outlive the element.
    const std::size_t comma = axis.isFirst ? value.find(',') : value.rfind(',');
    const std::string_view piece = axis.isFirst                      ? value.substr(0, comma)
                                   : comma == std::string_view::npos ? value
                                                                     : value.substr(comma + 1);
    const std::string_view trimmed = trimmedLayoutText(piece);
    return trimmed.empty() ? std::nullopt : std::optional(Half{pair, trimmed});
}

std::optional<float> declaredExtent(const LayoutElement& element, const Axis& axis, Size room, Size share) {
    const float whole = room.*axis.extent;
    const auto near = pin(element, axis.nearPin, whole), far = pin(element, axis.farPin, whole);
    // Two opposite pins win over `size`: in a room 640 wide, left 20 and right 30 make a width of
    // 590.
    if (near && far) return whole - *near - *far;
    const auto length = half(element, "size", axis);
    if (!length) return std::nullopt;
    return length->text == "*" ? share.*axis.extent : length->asLength(whole);
}

// Shifts the position by the distance the box has to travel, so the result does not depend on the
// anchor. With the position at 50 and the box starting at 30, a corner at 0 moves the position to
// 20.
void moveBoxTo(Node* node, Point corner) {
    node->setPosition(node->position() + corner - node->boundingBox().origin);
}

void placeAlong(const Axis& axis, Node* node, const LayoutElement& element, float whole, bool isChild) {
    Point position = node->position();
    // `pos` wins over the pins and sets the position itself, whereas pins and centring place the
    // edges of the box.
    if (const auto coordinate = half(element, "pos", axis)) {
        position.*axis.coordinate = coordinate->asLength(whole);
        return node->setPosition(position);
    }
    const auto near = pin(element, axis.nearPin, whole), far = pin(element, axis.farPin, whole);
    if (!near && !far && !isChild) return;

    // Anchored on its pinned edge, a label keeps that edge when its text changes.
    if (near.has_value() != far.has_value() && !element.find("anchor") && !node->ignoresAnchorForPosition()) {
        Point anchor = node->anchorPoint();
        anchor.*axis.coordinate = near ? 0 : 1;
        node->setAnchorPoint(anchor);
    }
    // Measured after the anchor is settled, because changing the anchor may move the box. In a
    // room of 640, a box 100 wide has 540 to spare: right 20 puts its left edge at 520, and no pin
    // puts it at 270. With both pins the near one decides, as the size already accounts for the
    // other.
    Rect box = node->boundingBox();
    const float spare = whole - box.size.*axis.extent;
    box.origin.*axis.coordinate = near ? *near : far ? spare - *far : spare / 2;
    moveBoxTo(node, box.origin);
}

bool isContainer(const LayoutElement& element) {
    return element.className == "Row" || element.className == "Column" || element.className == "Grid";
}

}  // namespace

bool isPlacementAttribute(const LayoutAttribute& attribute, const LayoutElement& element) {
    const auto isAnyOf = [&](std::initializer_list<std::string_view> names) {
        return std::find(names.begin(), names.end(), attribute.name) != names.end();
    };
    // The second group counts only on containers; on other classes a name such as `align` is left
    // to the loader as a property.
    return isAnyOf({"pos", "size", "left", "right", "top", "bottom"}) ||
           (isContainer(element) && isAnyOf({"gap", "align", "justify", "columns"}));
}

void applySize(Node* node, const LayoutElement& element, Size room, Size share) {
    const auto width = declaredExtent(element, HORIZONTAL, room, share);
    const auto height = declaredExtent(element, VERTICAL, room, share);
    // An axis that declares nothing is passed on as absent rather than as 0, and with neither
    // declared the node keeps its size.
    if (width || height) resize(node, width, height);
}

void applyPosition(Node* node, const LayoutElement& element, Size room, bool isChild) {
    placeAlong(HORIZONTAL, node, element, room.width, isChild);
    placeAlong(VERTICAL, node, element, room.height, isChild);
}

Arrangement::Arrangement(const LayoutElement& element, Node* container, Size outerRoom)
    : element_(element),
      container_(container),
      kind_(element.className == "Row"      ? Kind::Row
            : element.className == "Column" ? Kind::Column
            : element.className == "Grid"   ? Kind::Grid
                                            : Kind::Free),
      room_(roomInside(container)) {
    // A container with no extent yet borrows the outer one, so that its children's percentages
    // have something to refer to. This has to precede the gap, which may itself be a percentage of
    // the room.
    if (!placesChildren()) return;
    if (room_.width == 0) room_.width = outerRoom.width;
    if (room_.height == 0) room_.height = outerRoom.height;
    if (const LayoutAttribute* gap = element.find("gap")) gap_ = gap->asPoint(room_);
}

Size Arrangement::share() const {
    Size share = room_;
    if (kind_ == Kind::Grid) {
        const float columns = std::max(1.f, element_.number("columns", 1));
        // Three columns with gaps of 10 in a width of 320 leave 100 for each. The height is not
        // divided, so a "*" there is the full room.
        share.width = (room_.width - gap_.x * (columns - 1)) / columns;
    } else if (placesChildren()) {
        const Axis& along = kind_ == Kind::Row ? HORIZONTAL : VERTICAL;
        // One gap is added up front because the loop subtracts one per child, though a line has
        // one gap fewer than children. In a room of 500 with gaps of 10, a child of 100 and two
        // "*" leave 510 - 110 - 10 - 10 = 380, so each "*" gets 190.
        float spare = room_.*along.extent + gap_.*along.coordinate;
        int takers = 0;
        for (const LayoutElement& child : element_.children) {
            const auto length = half(child, "size", along);
            takers += length && length->text == "*";
            spare -= declaredExtent(child, along, room_, {}).value_or(0) + gap_.*along.coordinate;
        }
        // Children that overflow the room leave 0 rather than a negative share, and a line without
        // any "*" does not divide by zero.
        share.*along.extent = std::max(0.f, spare) / std::max(1, takers);
    }
    return share;
}

void Arrangement::arrange(const std::vector<Node*>& children) const {
    if (!placesChildren() || children.empty()) return;
    kind_ == Kind::Grid ? arrangeGrid(children) : arrangeLine(children);
}

// Each axis is decided separately, so a row with a fixed width can still take its height from its
// tallest child.
Size Arrangement::fitContainer(Size content) const {
    const Size own = container_->contentSize();
    container_->setContentSize(
        {own.width > 0 ? own.width : content.width, own.height > 0 ? own.height : content.height});
    return container_->contentSize();
}

void Arrangement::arrangeLine(const std::vector<Node*>& children) const {
    enum Justify { Start, Center, End, Spread, Evenly };
    const bool isRow = kind_ == Kind::Row;
    const Axis& along = isRow ? HORIZONTAL : VERTICAL;
    const Axis& across = isRow ? VERTICAL : HORIZONTAL;
    float gap = gap_.*along.coordinate;

    Size content;
    // Starts one gap short to offset the gap added after the last child: 100 and 50 with a gap of
    // 10 come to 160.
    content.*along.extent = -gap;
    for (Node* child : children) {
        const Size size = child->boundingBox().size;
        content.*along.extent += size.*along.extent + gap;
        content.*across.extent = std::max(content.*across.extent, size.*across.extent);
    }
    const Size whole = fitContainer(content);
    // Zero when the container was fitted to its content, and negative when the content is longer
    // than the container; centred content then sticks out at both ends.
    const float spare = whole.*along.extent - content.*along.extent;

    const LayoutAttribute* justify = element_.find("justify");
    float offset = 0;
    switch (justify ? justify->asChoice({"start", "center", "end", "spread", "evenly"}) : Start) {
        case Center: offset = spare / 2; break;
        case End: offset = spare; break;
        // Spread shares the spare length among the gaps between children, so a lone child stays at
        // the start. Evenly, below, also leaves a part at either end: a spare 90 with two children
        // gives 30 before, between and after, on top of the regular gap.
        case Spread: gap += spare / std::max<std::size_t>(1, children.size() - 1); break;
        case Evenly: offset = spare / (children.size() + 1), gap += offset; break;
    }

    const LayoutAttribute* align = element_.find("align");
    // The choice is a count of halves of the free space across the line: with 60 free, 0, 1 and 2
    // give offsets of 0, 30 and 60. A missing `align` centres.
    const int alignment = !align  ? 1
                          : isRow ? align->asChoice({"bottom", "center", "top"})
                                  : align->asChoice({"left", "center", "right"});
    for (Node* child : children) {
        const Size size = child->boundingBox().size;
        Point corner;
        // Offsets of a column run down from the top, so the first child ends up highest: at offset
        // 0 in a height of 200, a child of 50 has its bottom edge at 150.
        corner.*along.coordinate = isRow ? offset : whole.height - offset - size.height;
        corner.*across.coordinate = (whole.*across.extent - size.*across.extent) * alignment / 2;
        moveBoxTo(child, corner);
        offset += size.*along.extent + gap;
    }
}

void Arrangement::arrangeGrid(const std::vector<Node*>& children) const {
    const auto columns = static_cast<std::size_t>(std::max(1.f, element_.number("columns", 1)));
    // Rounds up, so that a last row that is only partly filled counts: 7 children in 3 columns
    // need 3 rows.
    const std::size_t rows = (children.size() + columns - 1) / columns;
    Size cell;
    for (Node* child : children) {
        const Size size = child->boundingBox().size;
        cell = {std::max(cell.width, size.width), std::max(cell.height, size.height)};
    }
    const Size whole = fitContainer({columns * (cell.width + gap_.x) - gap_.x, rows * (cell.height + gap_.y) - gap_.y});
    // The distance between the middles of neighbouring cells, which grows when the container is
    // larger than its content. A width of 320 with 3 columns and gaps of 10 gives a pitch of 110
    // and middles at 50, 160 and 270; the half gap taken off below accounts for the missing gap
    // after the last column.
    const Point pitch((whole.width + gap_.x) / columns, (whole.height + gap_.y) / rows);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Point middle((i % columns + 0.5f) * pitch.x - gap_.x / 2,
                           whole.height - (i / columns + 0.5f) * pitch.y + gap_.y / 2);
        moveBoxTo(children[i], middle - children[i]->boundingBox().size.center());
    }
}

}  // namespace engine
