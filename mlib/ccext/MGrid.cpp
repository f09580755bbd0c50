#include "mlib/ccext/MGrid.h"

#include "engine/layout/Element.h"
#include "engine/layout/Loader.h"

#include <algorithm>

using namespace engine;

namespace mlib {
namespace {

class MGridLoader : public LayoutLoader<MGrid> {
    bool apply(Node* node, const LayoutAttribute& attribute) const override {
        auto* grid = cast<MGrid>(node);
        if (attribute.name == "padding")
            grid->padding(attribute.asNumber());
        else if (attribute.name == "gapHorizontal")
            grid->gapHorizontal(attribute.asNumber());
        else if (attribute.name == "gapVertical")
            grid->gapVertical(attribute.asNumber());
        else
            return LayoutLoader::apply(node, attribute);
        return true;
    }
};

const MGridLoader gridLoader;

}  // namespace

void MGrid::nodes(Array<Node> nodes) {
    nodes_ = nodes;
    if (nodes_) reloadData();
}

float MGrid::reloadData() {
    removeAllChildren();
    Point cursor(padding(), height() - padding());
    float lowest = cursor.y;
    for (Node* node : nodes_) {
        const Rect box = node->boundingBox();
        if (childCount() > 0) {
            cursor.x += gapHorizontal();
            if (cursor.x + box.size.width > width() - padding()) cursor = {padding(), lowest - gapVertical()};
        }
        node->setPosition(node->position() + cursor - Point(box.minX(), box.maxY()));
        addChild(node);
        cursor.x += box.size.width;
        lowest = std::min(lowest, cursor.y - box.size.height);
        if (auto* dispatcher = cast<MEventDispatcher>(node)) dispatcher->parentDispatcher(this);
    }
    return realHeight_ = height() - lowest;
}

}  // namespace mlib
