#pragma once

// What a player can make out of the node tree.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace drive {

using Nodes = std::vector<engine::Node*>;

/// The visible nodes of the trees in drawing order, the roots included.
Nodes visibleNodes(const Nodes& roots);

/// A point of the node, as central as possible, that lies inside the window and is not clipped away.
std::optional<engine::Point> exposedPoint(const engine::Node* node);

/// The text that a label shows, with each run of white space as one blank; empty for other nodes and faded-out labels.
std::string shownText(const engine::Node* node);

/// Whether the node's class, or one of its bases, has that name.
bool isOfClass(const engine::Node* node, const std::string& className);

/// Whether its class is one of the game's own that is more than a button or a label.
bool isView(const engine::Node* node);

/// The window-filling layer in front of the node that keeps touches from it, as a modal popup does; else null.
engine::Node* coverOf(const engine::Node* node);

/// The node with the views around it: "LCardsView > LCardCell > Button 'btnOk'".
std::string pathOf(const engine::Node* node);

/// An indented tree. Unless `everything` is asked for it leaves out what is hidden or that no script could name.
std::string describeTree(const engine::Node* root, bool everything);

/// The views, buttons and texts that show, a line each.
std::string summarise(const Nodes& roots);

}  // namespace drive
