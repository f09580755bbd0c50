/*
 * Turns the engine's node tree into what a player can see, and into text that describes it. A walk
 * in drawing order lists the visible nodes, and the search for covers and the summary go through
 * that list backwards, so that the front comes first. Whether a node can be touched or read is
 * judged by sampling points of its box against the window and the clipping of its ancestors.
 * Questions about classes are answered from run-time type information, whose results stay cached
 * by type for the life of the process.
 */
#include "tools/drive/Screen.h"

#include <cxxabi.h>

#include <algorithm>
#include <sstream>
#include <typeindex>
#include <unordered_map>

#include "engine/base/Text.h"
#include "engine/controls/Control.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "tools/drive/Script.h"

namespace drive {

using namespace engine;

namespace {

Rect window() {
    return {{0, 0}, winSize()};
}

// Children with a negative z order are drawn beneath their parent, so they go in before it and the
// rest after it: children at -1, 0 and 2 give -1, the node, 0, 2. A hidden node takes its whole
// branch with it.
void collectVisible(Node* node, Nodes& nodes) {
    if (!node->isVisible()) return;
    const auto children = node->children();
    for (Node* child : children)
        if (child->zOrder() < 0) collectVisible(child, nodes);
    nodes.push_back(node);
    for (Node* child : children)
        if (child->zOrder() >= 0) collectVisible(child, nodes);
}

// The walk starts at the parent, because a node's own clipping cuts its children and not itself.
bool isClippedAt(const Node* node, Point world) {
    for (const Node* outer = node->parent(); outer; outer = outer->parent())
        if (outer->clipsChildrenAt(world)) return true;
    return false;
}

std::string fullName(const std::type_info& type) {
    // The demangler allocates its result with malloc, so it has to be released with free. It
    // returns null on failure, and then the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

void collectClassNames(const std::type_info& type, std::vector<std::string>& names) {
    const std::string name = fullName(type);
    // Without a colon, rfind gives npos, and adding 1 wraps it round to 0, which keeps the whole
    // name; "engine::Control" becomes "Control".
    names.push_back(name.substr(name.rfind(':') + 1));
    // The C++ ABI describes a class with one plain base and a class with several or virtual bases
    // by different types. A class without bases is neither, which ends the recursion.
    if (auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        collectClassNames(*single->__base_type, names);
    } else if (auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        const abi::__base_class_type_info* bases = several->__base_info;
        for (unsigned i = 0; i < several->__base_count; ++i) collectClassNames(*bases[i].__base_type, names);
    }
}

bool blocksWholeWindow(const Node* node) {
    // Allows for rounding: in a window of 640 by 1136, a layer that covers 639 by 1135 still
    // counts.
    constexpr float SLACK = 1;
    auto* layer = dynamic_cast<const Layer*>(node);
    if (!layer || !layer->isTouchEnabled() || !layer->swallowsTouches()) return false;
    const Size covered = node->worldBoundingBox().intersection(window()).size;
    return covered.width >= winSize().width - SLACK && covered.height >= winSize().height - SLACK;
}

std::vector<std::string> handlersOf(const Node* node) {
    auto* control = dynamic_cast<const Control*>(node);
    auto names = control ? control->handlerNames() : std::vector<std::string>();
    std::erase(names, "");
    return names;
}

std::string describeNode(const Node* node) {
    std::string text = node->description();
    if (node->tag() != Node::NO_TAG) text += format(" tag=%d", node->tag());
    for (const auto& handler : handlersOf(node)) text += " -> " + handler;
    if (const std::string shown = shownText(node); !shown.empty()) text += " " + drive::quoted(shown);
    if (auto* sprite = dynamic_cast<const Sprite*>(node); sprite && !sprite->imageName().empty())
        text += " image=" + sprite->imageName();
    if (auto* control = dynamic_cast<const Control*>(node))
        text += std::string(control->isEnabled() ? "" : " disabled") + (control->isSelected() ? " selected" : "");
    const Rect box = node->worldBoundingBox();
    text += format("  [%.0f,%.0f %.0fx%.0f]", box.minX(), box.minY(), box.size.width, box.size.height);
    // Being hidden is tested first, since exposedPoint looks at position and clipping but not at
    // visibility.
    return text + (!node->isVisible() ? " hidden" : !exposedPoint(node) ? " out of sight" : "");
}

void describeBranch(const Node* node, bool everything, size_t depth, std::string& text) {
    if (!everything && !node->isVisible()) return;
    // The classes are compared by name along the whole lineage, so derived controls and scroll
    // views are listed too, even without a name or text.
    const bool isListed = everything || !node->name().empty() || isView(node) || !shownText(node).empty() ||
                          isOfClass(node, "Control") || isOfClass(node, "ScrollView");
    if (isListed) text += std::string(2 * depth, ' ') + describeNode(node) + '\n';
    // The depth grows by one only if this node was written, so the children of a node left out
    // move up to its level.
    for (Node* child : node->children()) describeBranch(child, everything, depth + isListed, text);
}

void addOnce(std::vector<std::string>& items, const std::string& item) {
    if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
}

}  // namespace

Nodes visibleNodes(const Nodes& roots) {
    Nodes nodes;
    for (Node* root : roots) collectVisible(root, nodes);
    return nodes;
}

// Tries up to 25 points, the centre first and those near the edges last in each direction. Nodes
// lying in front are not considered; coverOf looks for those.
std::optional<Point> exposedPoint(const Node* node) {
    const Rect box = node->worldBoundingBox();
    if (!box.intersects(window())) return std::nullopt;
    // The samples are spread over the part inside the window: a box from 600 to 700 in a window
    // 640 wide is first tried at 620, not at 650. An empty box is used uncut.
    const Rect inside = box.size.isEmpty() ? box : box.intersection(window());
    for (const float down : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
        for (const float across : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
            const Point point = inside.origin + Point(inside.size.width * across, inside.size.height * down);
            if (!isClippedAt(node, point)) return point;
        }
    }
    return std::nullopt;
}

std::string shownText(const Node* node) {
    auto* label = dynamic_cast<const Label*>(node);
    auto* bitmapLabel = dynamic_cast<const BitmapLabel*>(node);
    if ((!label && !bitmapLabel) || node->displayedOpacity() == 0) return "";
    std::istringstream words(label ? label->text() : bitmapLabel->text());
    std::string text;
    for (std::string word; words >> word;) text += (text.empty() ? "" : " ") + word;
    return text;
}

bool isOfClass(const Node* node, const std::string& className) {
    static std::unordered_map<std::type_index, std::vector<std::string>> lineages;
    auto& names = lineages[typeid(*node)];
    // A collected lineage holds at least the class itself, so an empty one means that this type
    // has not been asked about before.
    if (names.empty()) collectClassNames(typeid(*node), names);
    return std::find(names.begin(), names.end(), className) != names.end();
}

bool isView(const Node* node) {
    static std::unordered_map<std::type_index, bool> known;
    const auto [entry, isNew] = known.try_emplace(typeid(*node));
    // The answer depends on nothing but the type, so it is worked out once, when try_emplace has
    // just added the entry.
    if (isNew) {
        entry->second = !fullName(typeid(*node)).starts_with("engine::") && !dynamic_cast<const Control*>(node) &&
                        !dynamic_cast<const Label*>(node);
    }
    return entry->second;
}

Node* coverOf(const Node* node) {
    Node* root = node->parent();
    // A node without a parent has no tree around it that could hold a cover.
    if (!root) return nullptr;
    while (root->parent()) root = root->parent();

    const Nodes nodes = visibleNodes({root});
    // Goes from the front towards the node and stops there, so what is drawn behind it does not
    // count. Its ancestors and descendants are passed over, as they belong to the same branch. A
    // hidden node is not in the list, so then every visible node is looked at.
    for (auto front = nodes.rbegin(); front != nodes.rend() && *front != node; ++front)
        if (blocksWholeWindow(*front) && !(*front)->isDescendantOf(node) && !node->isDescendantOf(*front))
            return *front;
    return nullptr;
}

std::string pathOf(const Node* node) {
    std::string path = node->description();
    // Plain nodes between the views are left out, so a path does not change when the layout gains
    // a wrapper that is no view.
    for (const Node* outer = node->parent(); outer; outer = outer->parent())
        if (isView(outer)) path = outer->className() + " > " + path;
    return path;
}

std::string describeTree(const Node* root, bool everything) {
    std::string text;
    describeBranch(root, everything, 0, text);
    return text;
}

std::string summarise(const Nodes& roots) {
    std::vector<std::string> views, buttons, texts;
    Nodes nodes = visibleNodes(roots);
    // The front comes first: it is what the player looks at, and long lists are cut short.
    std::reverse(nodes.begin(), nodes.end());
    for (const Node* node : nodes) {
        if (!exposedPoint(node)) continue;
        if (isView(node)) addOnce(views, node->className());
        if (!shownText(node).empty()) addOnce(texts, drive::quoted(shownText(node)));
        if (dynamic_cast<const Control*>(node) && !node->name().empty()) addOnce(buttons, node->name());
        // A control goes in by its name and by its handlers, since either may be what tells it
        // apart.
        for (const auto& handler : handlersOf(node)) addOnce(buttons, handler);
    }
    return "  views:   " + listed(views) + "\n  buttons: " + listed(buttons) + "\n  texts:   " + listed(texts) + "\n";
}

}  // namespace drive
