#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Blend.h"
#include "engine/render/Upload.h"

namespace engine {

class Image;
class Material;
class Texture;

/// How an image is tinted, blended and shaded.
struct Paint {
    Color4 color{255, 255, 255, 255};
    Blend blend{};
    const Material* material = nullptr;
};

struct FrameStats {
    int drawCalls = 0;
    int quads = 0;
};

/// Draws frames with OpenGL ES 2, gathering quads into as few draw calls as their order allows. Shapes are given in
/// the space of the current transform, y up. It needs a `GlContext` for its whole life, and fills large textures
/// through the shared context where it is given one.
class Renderer {
public:
    explicit Renderer(SharedContext shared = {});
    ~Renderer();

    /// Clears the surface to black and shows the design area in `viewport` (surface pixels, y up).
    void beginFrame(Rect viewport, Size designSize);
    void endFrame();
    /// The viewport of the frame just ended, as an autoreleased image. Call it before the frame is presented.
    Image* capture();
    /// What the current or last frame has cost.
    const FrameStats& stats() const;
    /// Whether large pictures go up on a thread of their own, through the shared context.
    bool uploadsAside() const;

    /// From the space of the shapes to design space; the identity when a frame begins.
    const AffineTransform& transform() const;
    void setTransform(const AffineTransform& transform);
    /// From the space of the shapes to surface pixels.
    AffineTransform pixelTransform() const;
    /// Whether any of the rectangle can show, given the viewport and the scissor.
    bool isVisible(const Rect& rect) const;

    /// Stretches `source` (texture pixels, origin top left) over `target`, which a negative size mirrors.
    void drawImage(Texture& texture, const Rect& source, const Rect& target, const Paint& paint = {});
    /// The same for a `part` of `source`, measured from its top left: the pieces of one picture meet without seams.
    void drawImagePart(Texture& texture, const Rect& source, const Rect& part, const Rect& target, const Paint& paint);
    void fillRect(const Rect& rect, Color4 color, Blend blend = {});
    /// Corner colours in the order bottom left, bottom right, top right, top left.
    void fillGradient(const Rect& rect, const std::array<Color4, 4>& colors, Blend blend = {});
    void fillTriangle(Point a, Point b, Point c, Color4 color, Blend blend = {});

    /// Confines drawing to the bounding box of `rect`, within the scissor already in force.
    void pushScissor(const Rect& rect);
    void popScissor();
    /// Shows what `content` draws only where `mask` draws (or only elsewhere, when inverted). Nests eight deep.
    void drawMasked(const std::function<void()>& mask, const std::function<void()>& content, bool inverted = false);

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Draws in a space within the current one for as long as it lives.
class LocalSpace {
public:
    LocalSpace(Renderer& renderer, const AffineTransform& toCurrent)
        : renderer_(renderer), outer_(renderer.transform()) {
        renderer.setTransform(toCurrent.then(outer_));
    }
    ~LocalSpace() { renderer_.setTransform(outer_); }
    LocalSpace(const LocalSpace&) = delete;

private:
    Renderer& renderer_;
    AffineTransform outer_;
};

}  // namespace engine
