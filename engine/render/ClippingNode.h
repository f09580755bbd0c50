#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil draws, or, without a stencil, within its own content box.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    Node* stencil() const { return stencil_; }
    /// The stencil becomes a hidden child: it is placed like one and its actions run.
    void setStencil(Node* stencil);
    /// Shows the children only where the stencil does not draw.
    bool isInverted() const { return isInverted_; }
    void setInverted(bool inverted) { isInverted_ = inverted; }

    bool clipsChildrenAt(Point world) const override;

protected:
    void drawTree(Renderer& renderer) override;

private:
    void drawStencil(Renderer& renderer);

    Ref<Node> stencil_;
    bool isInverted_ = false;
};

}  // namespace engine
