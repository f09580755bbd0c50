/*
 * Turns shapes into quads in surface pixels, drops those outside the scissor, and gathers
 * neighbours with the same texture, program and blend into batches. Nothing is drawn at once:
 * `flush` turns the open batch into a command, scissor and mask changes become commands too, and
 * `endFrame` runs them all in order after the atlas has finished its uploads. Whatever changes
 * OpenGL's state in the middle of a frame must therefore flush first and then queue its change, or
 * quads would be drawn under the wrong state.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Image.h"
#include "engine/render/Prefetch.h"
#include "engine/render/Program.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// Indices are 16 bits wide.
constexpr int MAX_QUADS = 65536 / 4;
// One bit for each mask that is open, which limits how deep masks can nest.
constexpr int STENCIL_BITS = 8;

/// Corners in the order bottom left, bottom right, top right, top left.
using Quad = std::array<Vertex, 4>;

/// An upright box in surface pixels.
struct Box {
    float left = 0, bottom = 0, right = 0, top = 0;

    // Boxes that do not overlap give a right edge left of the left one, or a top below the bottom;
    // `hasArea` tells.
    Box intersection(const Box& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
    Box rounded() const { return {std::round(left), std::round(bottom), std::round(right), std::round(top)}; }
    bool hasArea() const { return left < right && bottom < top; }
    // Zero rather than negative for a box without area, as OpenGL rejects negative sizes.
    int width() const { return hasArea() ? static_cast<int>(right - left) : 0; }
    int height() const { return hasArea() ? static_cast<int>(top - bottom) : 0; }
};

// Compares all the corners, since a mirrored or rotated quad may have any of them leftmost or
// lowest.
Box boundsOf(const Quad& quad) {
    Box box{quad[0].x, quad[0].y, quad[0].x, quad[0].y};
    for (const Vertex& v : quad) {
        box = {std::min(box.left, v.x), std::min(box.bottom, v.y), std::max(box.right, v.x), std::max(box.top, v.y)};
    }
    return box;
}

/// Everything that the quads of one draw call have in common.
struct BatchKey {
    GLuint texture = 0;
    const Program* program = nullptr;
    Blend blend;
    bool operator==(const BatchKey&) const = default;
};

// Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is cut to 100.
Color4 premultiplied(Color4 color) {
    const auto weigh = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {weigh(color.r), weigh(color.g), weigh(color.b), color.a};
}

void tint(Vertex& vertex, Color4 color) {
    vertex.r = color.r;
    vertex.g = color.g;
    vertex.b = color.b;
    vertex.a = color.a;
}

// `add` replaces a source factor of alpha by one, so the multiplication that the blend would have
// done is done here. Colours for other blends are taken as they are.
Color4 fillColor(Color4 color, Blend blend) {
    return blend.source == BlendFactor::SourceAlpha ? premultiplied(color) : color;
}

}  // namespace

struct Renderer::State {
    explicit State(SharedContext shared) : atlas(std::move(shared)) {}

    Atlas atlas;
    Program standardProgram{Program::STANDARD};
    // Batches and queued commands point at these programs. A map's entries stay where they are
    // when others are added.
    std::map<std::string, Program> otherPrograms;
    GLuint vertexBuffer = 0, indexBuffer = 0;

    Box viewport;
    // `toPixels` is the other two combined. `setTransform` keeps it up to date, so it has to be
    // called again once `designToPixels` has changed.
    AffineTransform designToPixels, transform, toPixels;
    /// Never empty: the viewport is at the bottom.
    std::vector<Box> scissors{Box{}};
    // The number of masks around the current content, and so also the stencil bit that the next
    // mask gets.
    int maskDepth = 0;
    // Read when a quad is added, not when it is sent, to choose the mask program and to leave
    // materials out.
    bool isDrawingMask = false;

    // Quads here are already in clip space. The key outlives a flush, and describes the batch only
    // while that has quads.
    std::vector<Quad> batch;
    BatchKey batchKey;
    FrameStats stats;
    /// The shader cache's additions that have been compiled.
    std::size_t compiledAdditions = 0;

    /// Compiling takes several frames' time, so no program waits for its first sprite: the mask's and those of the
    /// shaders that the game has registered are compiled when the renderer starts, and the ones registered later at
    /// the next frame.
    void compileAhead() {
        const ShaderCache& cache = ShaderCache::shared();
        // The count tells cheaply, in each frame, whether anything new was registered. Shaders
        // that are already compiled are found again by their source and cost only a lookup.
        if (compiledAdditions == cache.additions()) return;
        compiledAdditions = cache.additions();
        for (const auto& [key, shader] : cache.shaders()) {
            if (shader) programFor(shader->source());
        }
    }

    /// The frame's draws and the state that they need, sent at its end. Pictures are put into the atlas's pages
    /// meanwhile, as the frame first meets them; a driver has to finish what it has queued from a page before the page
    /// may change, which it would otherwise do for each picture that a screen shows for the first time.
    std::vector<std::function<void()>> commands;
    // Commands refer to these by index, as the vector may move while the frame is still growing.
    std::vector<Quad> frameQuads;

    void send() {
        for (const auto& command : commands) command();
        commands.clear();
        frameQuads.clear();
    }

    Vertex vertexAt(float x, float y) const {
        const AffineTransform& m = toPixels;
        return {m.a * x + m.c * y + m.tx, m.b * x + m.d * y + m.ty, 0, 0, 0, 0, 0, 0};
    }

    Quad quadOf(const Rect& rect) const {
        const float left = rect.origin.x, right = left + rect.size.width;
        const float bottom = rect.origin.y, top = bottom + rect.size.height;
        return {vertexAt(left, bottom), vertexAt(right, bottom), vertexAt(right, top), vertexAt(left, top)};
    }

    // Tests the bounding box, so a rotated quad may pass although only its empty corners touch the
    // scissor.
    bool shows(const Quad& quad) const { return boundsOf(quad).intersection(scissors.back()).hasArea(); }

    const Program& programFor(const std::string& source) {
        // The source is the key as well as the constructor's argument, so each one is compiled
        // once. A broken program is kept too: it is not compiled and logged again, and the
        // standard one stands in for it.
        const Program& program = otherPrograms.try_emplace(source, source).first->second;
        return program.isValid() ? program : standardProgram;
    }

    /// The quad is in surface pixels and its colours are final.
    void add(Quad quad, GLuint texture, Blend blend, const Program* program = nullptr) {
        // The colours are premultiplied by now, and the blend must not weigh them by alpha again.
        if (blend.source == BlendFactor::SourceAlpha) blend.source = BlendFactor::One;
        // Masks are left out because their program discards whatever has an alpha near zero, and
        // the light would leave no trace in the stencil.
        if (blend == Blend{BlendFactor::One, BlendFactor::One} && !isDrawingMask && !program) {
            // Premultiplied light without coverage adds itself under the normal blend, so it can share a batch.
            for (Vertex& vertex : quad) vertex.a = 0;
            blend.destination = BlendFactor::OneMinusSourceAlpha;
        }
        if (!program) program = isDrawingMask ? &programFor(Program::MASK) : &standardProgram;

        const BatchKey key{texture, program, blend};
        // Must come before the key is replaced, as `flush` records the old key with the old quads.
        // A full batch has 65536 vertices, the most that 16-bit indices can reach.
        if (key != batchKey || batch.size() == MAX_QUADS) flush();
        batchKey = key;
        for (Vertex& vertex : quad) {
            // In a viewport from 100 to 300, x = 250 becomes 150 * 2 / 200 - 1 = 0.5.
            vertex.x = (vertex.x - viewport.left) * 2 / (viewport.right - viewport.left) - 1;
            vertex.y = (vertex.y - viewport.bottom) * 2 / (viewport.top - viewport.bottom) - 1;
        }
        batch.push_back(quad);
    }

    /// Uniforms are the sprite's own, so it gets a draw call of its own.
    void addShaded(const Quad& quad, GLuint texture, Blend blend, const Material& material) {
        // Sends the waiting quads ahead, so that they stay beneath this one.
        flush();
        const Program& program = programFor(material.shader->source());
        // The material is captured by value, since the command runs at the frame's end, when the
        // caller's may have changed or gone. Corners 3 and 1 are the top left and the bottom
        // right.
        commands.push_back([&program, material, topLeft = quad[3], bottomRight = quad[1]] {
            program.use();
            program.setUniforms(material, topLeft, bottomRight);
        });
        add(quad, texture, blend, &program);
        // Closes the batch, or the next sprite with the same shader and texture would join it and
        // be drawn with these uniforms.
        flush();
    }

    void addFill(Quad quad, Blend blend) {
        const bool isClear = std::all_of(quad.begin(), quad.end(), [](const Vertex& v) { return v.a == 0; });
        // Only the normal blend lets a clear fill be skipped. Under another, a colour with zero
        // alpha may still add light.
        if ((isClear && blend == Blend::normal()) || !shows(quad)) return;
        // All corners get one and the same texture point, so a fill is drawn by the program that
        // draws pictures, and joins the open batch when the texture, too, is the same.
        const Atlas::Placement white = atlas.white(batchKey.texture);
        for (Vertex& vertex : quad) {
            vertex.u = white.u;
            vertex.v = white.v;
        }
        add(quad, white.texture, blend);
    }

    void flush() {
        if (batch.empty()) return;
        const std::size_t first = frameQuads.size(), count = batch.size();
        frameQuads.insert(frameQuads.end(), batch.begin(), batch.end());
        // The key is copied, because the next batch will have overwritten it by the time the
        // command runs.
        commands.push_back([this, key = batchKey, first, count] {
            key.program->use();
            glBindTexture(GL_TEXTURE_2D, key.texture);
            glBlendFunc(static_cast<GLenum>(key.blend.source), static_cast<GLenum>(key.blend.destination));
            // Each batch replaces the buffer's whole contents, so its vertices start at zero and
            // the same index buffer fits every batch.
            glBufferData(GL_ARRAY_BUFFER, count * sizeof(Quad), &frameQuads[first], GL_STREAM_DRAW);
            glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, nullptr);
        });
        ++stats.drawCalls;
        stats.quads += count;
        batch.clear();
    }

    void applyScissor() {
        // With only the viewport on the stack no test is needed. A box without area becomes a
        // scissor of zero size, which hides everything.
        commands.push_back([box = scissors.back(), isWhole = scissors.size() == 1] {
            if (isWhole) return glDisable(GL_SCISSOR_TEST);
            glEnable(GL_SCISSOR_TEST);
            glScissor(box.hasArea() ? box.left : 0, box.hasArea() ? box.bottom : 0, box.width(), box.height());
        });
    }

    /// Each open mask owns one stencil bit, and a pixel shows where all of them are set.
    void applyMasks() {
        // At depth 2 the bits are binary 11, so a pixel needs both masks. Content leaves the
        // stencil as it is, and at depth 0 the test is off.
        commands.push_back([bits = (1 << maskDepth) - 1, isMasking = maskDepth > 0] {
            (isMasking ? glEnable : glDisable)(GL_STENCIL_TEST);
            glStencilFunc(GL_EQUAL, bits, bits);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        });
    }

    void writeMask(const std::function<void()>& mask, bool inverted) {
        // The stencil mask confines both the clearing and the drawing to this mask's own bit, so
        // the outer masks keep theirs. The test never passes, so no colour reaches the surface,
        // and the failure itself writes the reference value. A plain mask sets bits in a cleared
        // plane; an inverted one clears bits in a plane that was set.
        commands.push_back([bit = 1 << maskDepth, inverted] {
            glEnable(GL_STENCIL_TEST);
            glStencilMask(bit);
            glClearStencil(inverted ? bit : 0);
            glClear(GL_STENCIL_BUFFER_BIT);
            glStencilFunc(GL_NEVER, inverted ? 0 : bit, bit);
            glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
        });
        isDrawingMask = true;
        mask();
        // Queues the mask's last quads before the caller queues the test that relies on them.
        flush();
        isDrawingMask = false;
    }
};

Renderer::Renderer(SharedContext shared) : state_(std::make_unique<State>(std::move(shared))) {
    state_->programFor(Program::MASK);
    state_->compileAhead();
    std::vector<std::uint16_t> indices(MAX_QUADS * 6);
    constexpr std::uint16_t CORNERS[] = {0, 1, 2, 0, 2, 3};
    // Two triangles for each quad, sharing the diagonal from corner 0 to corner 2. The second quad
    // gets 4, 5, 6, 4, 6, 7, and the last index of all is 65535, which still fits.
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = i / 6 * 4 + CORNERS[i % 6];

    glGenBuffers(1, &state_->vertexBuffer);
    glGenBuffers(1, &state_->indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, state_->indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof indices[0], indices.data(), GL_STATIC_DRAW);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &state_->vertexBuffer);
    glDeleteBuffers(1, &state_->indexBuffer);
}

void Renderer::beginFrame(Rect viewport, Size designSize) {
    State& s = *state_;
    const Point corner = viewport.origin;
    // Rounded once, so that OpenGL's viewport, the conversion to clip space and the lowest scissor
    // agree to the pixel.
    s.viewport = Box{corner.x, corner.y, corner.x + viewport.size.width, corner.y + viewport.size.height}.rounded();
    // The design is stretched on each axis by itself: 1600 pixels for a design width of 800 give a
    // scale of 2. Neither side of the design size may be zero.
    s.designToPixels = {s.viewport.width() / designSize.width,
                        0,
                        0,
                        s.viewport.height() / designSize.height,
                        s.viewport.left,
                        s.viewport.bottom};
    s.scissors = {s.viewport};
    s.stats = {};
    s.compileAhead();
    s.atlas.beginFrame();
    prefetch::decodeRequested();
    // Comes after `designToPixels` has been set, from which it derives `toPixels`.
    setTransform({});

    glViewport(s.viewport.left, s.viewport.bottom, s.viewport.width(), s.viewport.height());
    // Clearing obeys the scissor but not the viewport. With the test off, the borders around the
    // viewport turn black as well.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // The layout refers to the array buffer that is bound when it is described, so the binding
    // comes first. The queued commands count on both buffers staying bound until the frame ends.
    glBindBuffer(GL_ARRAY_BUFFER, s.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.indexBuffer);
    Program::bindVertexLayout();
}

void Renderer::endFrame() {
    // The last batch has to become a command before the commands are run, and the atlas has to
    // finish its pages before the draws read from them.
    state_->flush();
    state_->atlas.finishUploads();
    state_->send();
}

Image* Renderer::capture() {
    // Reads the surface itself, so the frame's commands must have been sent by `endFrame`.
    const Box& box = state_->viewport;
    Image* image = Image::create(box.width(), box.height());
    const std::span<std::uint8_t> bytes = image->bytes();
    glReadPixels(box.left, box.bottom, image->width(), image->height(), GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());

    // OpenGL counts rows from the bottom, and the surface's alpha means nothing.
    const std::size_t rowLength = std::size_t(image->width()) * Image::BYTES_PER_PIXEL;
    // Swaps rows from the outside in. Of five rows, 0 and 4 change places, then 1 and 3, and the
    // middle one stays.
    for (int y = 0; y < image->height() / 2; ++y) {
        std::uint8_t* row = &bytes[y * rowLength];
        std::swap_ranges(row, row + rowLength, &bytes[(image->height() - 1 - y) * rowLength]);
    }
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += Image::BYTES_PER_PIXEL) bytes[alpha] = 255;
    return image;
}

const FrameStats& Renderer::stats() const {
    return state_->stats;
}

bool Renderer::uploadsAside() const {
    return state_->atlas.uploadsAside();
}

const AffineTransform& Renderer::transform() const {
    return state_->transform;
}

void Renderer::setTransform(const AffineTransform& m) {
    const AffineTransform& view = state_->designToPixels;
    state_->transform = m;
    // The view only scales and moves, so the terms that a rotation would add are left out. With a
    // scale of 2 and an offset of 100, a `tx` of 30 becomes 160.
    state_->toPixels = {m.a * view.a,           m.b * view.d, m.c * view.a, m.d * view.d, m.tx * view.a + view.tx,
                        m.ty * view.d + view.ty};
}

AffineTransform Renderer::pixelTransform() const {
    return state_->toPixels;
}

bool Renderer::isVisible(const Rect& rect) const {
    return state_->shows(state_->quadOf(rect));
}

void Renderer::drawImage(Texture& texture, const Rect& source, const Rect& target, const Paint& paint) {
    drawImagePart(texture, source, {0, 0, source.size.width, source.size.height}, target, paint);
}

void Renderer::drawImagePart(Texture& texture, const Rect& source, const Rect& part, const Rect& target,
                             const Paint& paint) {
    State& s = *state_;
    Quad quad = s.quadOf(target);
    // Checked before the atlas is asked, so that a picture which cannot show is not placed in it.
    if (paint.color.a == 0 || !s.shows(quad)) return;
    const auto placed = s.atlas.place(texture, source);
    if (!placed) return;

    // Texture rows run downwards while the quad's y runs up, so the top corners, 2 and 3, get the
    // smaller `v`. The far edges are reckoned from the near ones by the part's size.
    quad[0].u = quad[3].u = placed->u + part.origin.x * placed->uPerPixel;
    quad[1].u = quad[2].u = quad[0].u + part.size.width * placed->uPerPixel;
    quad[2].v = quad[3].v = placed->v + part.origin.y * placed->vPerPixel;
    quad[0].v = quad[1].v = quad[2].v + part.size.height * placed->vPerPixel;
    const Color4 color = premultiplied(paint.color);
    for (Vertex& vertex : quad) tint(vertex, color);

    // A mask counts only where something is drawn, so materials are passed over there and the mask
    // program is used.
    if (paint.material && paint.material->shader && !s.isDrawingMask) {
        s.addShaded(quad, placed->texture, paint.blend, *paint.material);
    } else {
        s.add(quad, placed->texture, paint.blend);
    }
}

void Renderer::fillRect(const Rect& rect, Color4 color, Blend blend) {
    fillGradient(rect, {color, color, color, color}, blend);
}

void Renderer::fillGradient(const Rect& rect, const std::array<Color4, 4>& colors, Blend blend) {
    Quad quad = state_->quadOf(rect);
    // `quadOf` gives the corners in the same order as the colours.
    for (std::size_t i = 0; i < quad.size(); ++i) tint(quad[i], fillColor(colors[i], blend));
    state_->addFill(quad, blend);
}

void Renderer::fillTriangle(Point a, Point b, Point c, Color4 color, Blend blend) {
    State& s = *state_;
    // The third point is doubled, which leaves the quad's second triangle without area. Triangles
    // can so share the indices and batches of the quads.
    Quad quad{s.vertexAt(a.x, a.y), s.vertexAt(b.x, b.y), s.vertexAt(c.x, c.y), s.vertexAt(c.x, c.y)};
    for (Vertex& vertex : quad) tint(vertex, fillColor(color, blend));
    s.addFill(quad, blend);
}

void Renderer::pushScissor(const Rect& rect) {
    State& s = *state_;
    s.flush();
    // Rounded to whole pixels and cut to the enclosing scissor, so an inner one can never show
    // more than the outer.
    s.scissors.push_back(boundsOf(s.quadOf(rect)).rounded().intersection(s.scissors.back()));
    s.applyScissor();
}

void Renderer::popScissor() {
    State& s = *state_;
    s.flush();
    // The viewport stays at the bottom even when there is one pop too many, as `shows` reads the
    // last entry unchecked.
    if (s.scissors.size() > 1) s.scissors.pop_back();
    s.applyScissor();
}

void Renderer::drawMasked(const std::function<void()>& mask, const std::function<void()>& content, bool inverted) {
    State& s = *state_;
    // With all the bits in use, or inside another mask, the content is drawn without this mask. In
    // the second case it becomes part of the mask that is being drawn.
    if (s.maskDepth == STENCIL_BITS || s.isDrawingMask) return content();
    s.flush();
    s.writeMask(mask, inverted);
    // Raised only after the mask has been written, as `writeMask` takes its bit from the old
    // depth.
    ++s.maskDepth;
    s.applyMasks();
    content();
    // The content's last quads must be queued while this mask still applies. Then the test goes
    // back to the outer masks.
    s.flush();
    --s.maskDepth;
    s.applyMasks();
}

}  // namespace engine
