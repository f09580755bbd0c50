#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/render/GlContext.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

inline void PrintTo(Color4 color, std::ostream* out) {
    *out << '(' << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

MATCHER_P3(IsColor, red, green, blue, "") {
    return std::abs(arg.r - red) <= 2 && std::abs(arg.g - green) <= 2 && std::abs(arg.b - blue) <= 2;
}

/// Draws a tree of nodes on a small surface in memory and reads the pixels back.
class Canvas : public testing::Test {
protected:
    static constexpr int SIDE = 200;

    void SetUp() override { ASSERT_TRUE(surface_); }

    /// Adds a node by its bottom left corner.
    template <class T>
    T* put(T* node, Point corner = {}, Node* parent = nullptr) {
        node->setAnchorPoint({0, 0});
        node->setPosition(corner);
        (parent ? parent : root.get())->addChild(node);
        return node;
    }

    /// A zoom of 2 shows half as many points on the same pixels.
    void draw(float zoom = 1) {
        Renderer& renderer = surface_->renderer();
        renderer.beginFrame({0, 0, SIDE, SIDE}, Size{SIDE, SIDE} / zoom);
        root->visit(renderer);
        renderer.endFrame();
        picture = renderer.capture();
    }

    /// In pixels, y up.
    Color4 at(int x, int y) const { return picture->pixel(x, SIDE - 1 - y); }
    int drawCalls() const { return surface_->renderer().stats().drawCalls; }
    bool uploadsAside() const { return surface_->renderer().uploadsAside(); }

    Ref<Node> root = Node::create();
    Ref<Image> picture;

private:
    std::unique_ptr<GlContext> surface_ = GlContext::openOffscreen(SIDE, SIDE);
};

}  // namespace engine
