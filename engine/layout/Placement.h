#pragma once

#include <vector>

#include "engine/layout/Element.h"

namespace engine {

class Node;

/// Whether the attribute is read here rather than as a property.
bool isPlacementAttribute(const LayoutAttribute& attribute, const LayoutElement& element);

/// Sizes a node from `size`, or from two opposite pins. Percentages refer to `room`; a "*" stands for `share`.
void applySize(Node* node, const LayoutElement& element, Size room, Size share);

/// Places a node from `pos` or its pins. With neither, a child goes to the middle of `room` and a root stays put.
void applyPosition(Node* node, const LayoutElement& element, Size room, bool isChild);

/// How an element lays out its children: not at all, or as a row, a column or a grid.
class Arrangement {
public:
    /// `outerRoom` stands in for the size of a container that takes its size from its children.
    Arrangement(const LayoutElement& element, Node* container, Size outerRoom);

    bool placesChildren() const { return kind_ != Kind::Free; }
    Size room() const { return room_; }
    /// What the children with a fixed size leave to each of those with a "*".
    Size share() const;
    void arrange(const std::vector<Node*>& children) const;

private:
    enum class Kind { Free, Row, Column, Grid };

    void arrangeLine(const std::vector<Node*>& children) const;
    void arrangeGrid(const std::vector<Node*>& children) const;
    /// Gives the container `content`'s extent where it has none of its own, and returns its size.
    Size fitContainer(Size content) const;

    const LayoutElement& element_;
    Node* container_;
    Kind kind_;
    Size room_;
    Point gap_;
};

}  // namespace engine
