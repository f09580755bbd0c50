#pragma once

#include <vector>

#include "engine/render/PaintedNode.h"

namespace engine {

/// Plain shapes, given in the node's own space and kept until `clear`.
class DrawNode : public PaintedNode {
public:
    static DrawNode* create() { return make<DrawNode>(); }

    /// A convex polygon. The border is centred on its edges.
    void drawPolygon(const std::vector<Point>& corners, Color4 fill, float borderWidth = 0, Color4 border = {});
    void drawRect(const Rect& rect, Color4 fill = {}, float borderWidth = 0, Color4 border = {});
    void clear() { triangles_.clear(); }

    void draw(Renderer& renderer) override;

private:
    struct Triangle {
        Point a, b, c;
        Color4 color;
    };

    void drawBorder(const std::vector<Point>& corners, float width, Color4 color);

    std::vector<Triangle> triangles_;
};

}  // namespace engine
