/*
 * Tests a node's position against a view and applies grey, opacity or fades to the descendants of
 * a node, each in one walk over the tree.
 */
#include "Classes/utils/Nodes.h"

#include "engine/actions/Actions.h"
#include "mlib/ccext/MSprite.h"

namespace lutils {

using engine::Node;

bool is_center_in_view(const Node* node, const Node* view) {
    // Goes through world space, as the two need not share a parent.
    const engine::Point center = view->convertToNodeSpace(node->convertToWorldSpace(node->contentCenter()));
    return center.x >= 0 && center.x < view->width() && center.y >= 0 && center.y < view->height();
}

void set_gray_for_all_children(Node* node, bool gray) {
    node->forEachDescendant([gray](Node* descendant) {
        if (auto* sprite = dynamic_cast<mlib::MSprite*>(descendant)) {
            // The flag has to be set before the reload that follows it.
            sprite->isGray(gray);
            sprite->reloadSrc();
        }
    });
}

void set_opacity_for_all_children(Node* node, std::uint8_t opacity) {
    node->forEachDescendant([opacity](Node* descendant) { descendant->setOpacity(opacity); });
}

void fade_in_out_for_all_children(Node* node, bool fadeIn, float seconds) {
    const auto fade = fadeIn ? engine::actions::fadeIn : engine::actions::fadeOut;
    // Calls the factory anew, so each descendant runs its own action.
    node->forEachDescendant([&](Node* descendant) { descendant->runAction(fade(seconds)); });
}

}  // namespace lutils
