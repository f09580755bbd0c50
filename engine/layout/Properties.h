#pragma once

// What the layout reader knows about the engine's own node classes.

#include <optional>

#include "engine/layout/Element.h"

namespace engine {

class Node;

/// Where a node in a layout differs from one made in code: a layer fills its room rather than the window, and a label
/// keeps to its box and leans to the edge that it is pinned to.
void applyLayoutDefaults(Node* node, const LayoutElement& element, Size room);

/// True for a property that needs the node's size or its other properties.
bool isAppliedAfterSizing(const LayoutAttribute& attribute);

/// False when no class of the node has such a property.
bool applyStandardProperty(Node* node, const LayoutAttribute& attribute);

/// Gives a node a size in the way that suits its class. An extent that is left out stays the node's own business.
void resize(Node* node, std::optional<float> width, std::optional<float> height);

/// Begins or ends the phase in which a button puts off laying itself out.
void setLoading(Node* node, bool isLoading);

/// The size that the children's percentages and pins refer to.
Size roomInside(Node* node);

}  // namespace engine
