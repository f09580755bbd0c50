/*
 * Limits the drawing of a subtree either to the node's content box, by scissor, or to a mask that
 * another node draws. That node sits among the children but is visible only during its own pass.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = make<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    if (stencil_) stencil_->removeFromParent();
    stencil_ = stencil;
    if (!stencil) return;
    stencil->setVisible(false);
    addChild(stencil);
}

// With a stencil the answer is false for every point, whatever the stencil's shape: only the
// content box is ever tested.
bool ClippingNode::clipsChildrenAt(Point world) const {
    return !stencil_ && !containsWorldPoint(world);
}

void ClippingNode::drawTree(Renderer& renderer) {
    if (stencil_) {
        renderer.drawMasked([&] { drawStencil(renderer); }, [&] { Node::drawTree(renderer); }, isInverted_);
        return;
    }
    renderer.pushScissor({{}, contentSize()});
    Node::drawTree(renderer);
    renderer.popScissor();
}

void ClippingNode::drawStencil(Renderer& renderer) {
    stencil_->setVisible(true);
    stencil_->visit(renderer);
    stencil_->setVisible(false);
}

}  // namespace engine
