// One frame of a background, moving sprites and labels, drawn by the engine, by one bare OpenGL draw call and by SDL's
// renderer.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/Text.h"
#include "engine/render/GlContext.h"
#include "engine/render/Image.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "tools/bench/Bench.h"

namespace {

using namespace engine;

// One Workload fixes the pictures, places and texts, and each of the three frame classes turns it
// into its own textures once, in its constructor. Their draw() methods then move the sprites and
// end in glFinish. Each class counts its own frames, and places depend only on the index and that
// count, so equal turns show equal pictures. measureSprites races the engine against each of the
// others in turn and reports the ratios.
constexpr int WIDTH = 640, HEIGHT = 1136;
constexpr int SPRITES = 500, IMAGES = 20, LABELS = 50;
constexpr int SPRITE_SIDE = 48;
constexpr float FONT_SIZE = 22;
constexpr int RUNS = 201;

/// A picture and its bottom left corner.
struct Stamp {
    // Not owned: a Workload, the font or the lasting map in pictureOf keeps the image alive.
    // RawFrame reads its size in every draw, so it must outlive the stamp.
    const Image* image;
    Point corner;
};

/// What all three draw.
class Workload {
public:
    Workload() : background_(Image::create(WIDTH, HEIGHT, {24, 32, 56, 255})) {
        // The factors keep each channel within a byte: for the last disc, i = 19, red is 231,
        // green 31 and blue 90 + 703 % 160 = 153.
        for (int i = 0; i < IMAGES; ++i) discs_.emplace_back(disc({60 + i * 9, 240 - i * 11, 90 + i * 37 % 160}));
    }

    Image* background() const { return background_; }
    // Sprites that follow each other never share a picture, so a renderer with a texture for each
    // must switch or batch; sprite 20 is back at picture 0.
    Image* spriteImage(int sprite) const { return discs_[sprite % IMAGES]; }
    static Point spriteCorner(int sprite, int frame) {
        // The remainder keeps the whole sprite inside the frame: sprite 10 in frame 0 lies at 970
        // mod 592 = 378 and 2110 mod 1088 = 1022.
        return {std::fmod(sprite * 97 + frame * 1.7f, WIDTH - SPRITE_SIDE),
                std::fmod(sprite * 211 + frame * 2.3f, HEIGHT - SPRITE_SIDE)};
    }
    static std::string labelText(int label) { return format("Уровень %d", label * 7); }
    // Four columns, each label 21 higher than the one before: label 5 lies at 170, 135, and the
    // last, 49, at 170, 1059, still below the top edge.
    static Point labelCorner(int label) { return {20 + label % 4 * 150, 30 + label * 21}; }

    /// The glyphs of a label, from its corner.
    static std::vector<Stamp> glyphs(int label) {
        Font& font = Font::named(Font::MAIN_FILE);
        std::vector<Stamp> stamps;
        // y grows upwards here, so the baseline lies above the bottom of the line by what the
        // ascent leaves of the line height.
        Point pen{0, std::round(font.lineHeight(FONT_SIZE) - font.ascent(FONT_SIZE))};
        for (const char32_t character : utf8::decode(labelText(label))) {
            const Font::Glyph glyph = font.glyph(character, FONT_SIZE, 0, 0);
            // A character without a texture adds no stamp but still moves the pen. The pen itself
            // stays unrounded, so that rounding errors do not add up along the label.
            if (glyph.texture)
                stamps.push_back({pictureOf(*glyph.texture), Point{std::round(pen.x), pen.y} + glyph.offset});
            pen.x += font.advance(character, FONT_SIZE);
        }
        return stamps;
    }

private:
    /// A glyph, which the font keeps as its alpha alone, as an image of its own, made once.
    static const Image* pictureOf(Texture& glyph) {
        if (const Image* image = glyph.image()) return image;
        // Allocated and never freed, so the bare pointers in the stamps stay valid and no image is
        // released while the process shuts down.
        static auto& pictures = *new std::map<std::uint64_t, Ref<Image>>;
        // A new id gets an empty Ref, which is how the first request for a glyph is told from
        // later ones.
        Ref<Image>& picture = pictures[glyph.id()];
        if (picture) return picture;
        const int width = static_cast<int>(glyph.size().width), height = static_cast<int>(glyph.size().height);
        picture = Image::create(width, height, {255, 255, 255, 0});
        for (int y = 0; y < height; ++y) {
            // The alpha is one byte for each pixel, in rows without padding; the colour is white
            // throughout.
            for (int x = 0; x < width; ++x) picture->setPixel(x, y, {255, 255, 255, glyph.whiteAlpha()[y * width + x]});
        }
        return picture;
    }

    static Image* disc(Color3 color) {
        constexpr float RADIUS = SPRITE_SIDE / 2;
        Image* image = Image::create(SPRITE_SIDE, SPRITE_SIDE);
        for (int y = 0; y < SPRITE_SIDE; ++y) {
            for (int x = 0; x < SPRITE_SIDE; ++x) {
                const float depth = RADIUS - Point(x, y).distanceTo({RADIUS, RADIUS});
                // Alpha climbs by 64 for each pixel inwards from the rim: 2 pixels in gives 128,
                // and from 4 on it is cut to 255. The corners lie outside the circle, where depth
                // is negative, and become 0.
                image->setPixel(x, y, Color4(color, std::clamp(depth * 64, 0.0f, 255.0f)));
            }
        }
        return image;
    }

    // These references keep the images alive, while background() and spriteImage() hand out bare
    // pointers.
    Ref<Image> background_;
    std::vector<Ref<Image>> discs_;
};

void blit(const Image& source, Image& target, int left, int top) {
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            // Clear pixels are skipped so that the empty margin of one glyph does not erase its
            // neighbour. Others replace what is there, without blending.
            if (source.pixel(x, y).a > 0) target.setPixel(left + x, top + y, source.pixel(x, y));
        }
    }
}

// Builds the scene once, in the order background, sprites, labels that the other two follow as
// well; a frame then only moves the sprites and visits the tree.
class EngineFrame {
public:
    EngineFrame(const Workload& workload, Renderer& renderer) : renderer_(renderer) {
        add(Sprite::create(Texture::create(workload.background())), {});
        // Keyed by image, so that the 500 sprites share 20 textures instead of having one each.
        std::map<Image*, Texture*> textures;
        for (int i = 0; i < IMAGES; ++i) textures[workload.spriteImage(i)] = Texture::create(workload.spriteImage(i));
        for (int i = 0; i < SPRITES; ++i)
            sprites_.push_back(add(Sprite::create(textures[workload.spriteImage(i)]), {}));
        for (int i = 0; i < LABELS; ++i)
            add(Label::create(Workload::labelText(i), FONT_SIZE), Workload::labelCorner(i));
    }

    void draw() {
        for (int i = 0; i < SPRITES; ++i) sprites_[i]->setPosition(Workload::spriteCorner(i, frame_));
        ++frame_;
        renderer_.beginFrame({0, 0, WIDTH, HEIGHT}, {WIDTH, HEIGHT});
        root_->visit(renderer_);
        renderer_.endFrame();
        // GL may return before the work is done; waiting here puts the drawing itself into the
        // measured time.
        glFinish();
    }

private:
    Node* add(Node* node, Point corner) {
        // Makes a node's position mean its bottom left corner, as in Workload.
        node->setAnchorPoint({0, 0});
        node->setPosition(corner);
        root_->addChild(node);
        return node;
    }

    Renderer& renderer_;
    Ref<Node> root_ = Node::create();
    std::vector<Node*> sprites_;
    int frame_ = 0;
};

/// Every picture in one texture and every quad in one call: the least that the frame can cost.
class RawFrame {
public:
    explicit RawFrame(const Workload& workload) {
        // The order matters: the background is stamp 0, the sprites are 1 to 500 and the glyphs
        // follow. draw() finds the sprites by that offset, and later stamps cover earlier ones.
        stamps_.push_back({workload.background(), {}});
        for (int i = 0; i < SPRITES; ++i) stamps_.push_back({workload.spriteImage(i), {}});
        for (int i = 0; i < LABELS; ++i) {
            for (const auto& [image, corner] : Workload::glyphs(i))
                stamps_.push_back({image, corner + Workload::labelCorner(i)});
        }
        uploadSheet();
        glGenBuffers(1, &buffer_);
    }

    int quadCount() const { return static_cast<int>(stamps_.size()); }

    void draw() {
        for (int i = 0; i < SPRITES; ++i) stamps_[i + 1].corner = Workload::spriteCorner(i, frame_);
        ++frame_;
        // Keeps the capacity, so that after the first frame the vertices need no new memory.
        vertices_.clear();
        for (std::size_t i = 0; i < stamps_.size(); ++i) addQuad(stamps_[i], sheetLefts_[i]);

        glClear(GL_COLOR_BUFFER_BIT);
        program_.use();
        glBindTexture(GL_TEXTURE_2D, texture_);
        // The factor for colours that are already multiplied by their alpha, as uploadSheet()
        // leaves them.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
        Program::bindVertexLayout();
        glDrawArrays(GL_TRIANGLES, 0, vertices_.size());
        glFinish();
    }

private:
    static constexpr int SHEET_SIDE = 2048;

    void uploadSheet() {
        Image* sheet = Image::create(SHEET_SIDE, SHEET_SIDE);
        std::map<const Image*, int> lefts;
        int filled = 0;
        for (const Stamp& stamp : stamps_) {
            // Only the first stamp with an image copies it; the others reuse its place. The
            // background starts at 0, the first disc at 641 and the first glyph picture at 1621.
            if (lefts.try_emplace(stamp.image, filled).second) {
                blit(*stamp.image, *sheet, filled, 0);
                // The spare column keeps linear filtering from mixing in the edge of the next
                // picture.
                filled += stamp.image->width() + 1;
            }
            // Runs parallel to stamps_: entry i is the left edge of stamp i's picture in the
            // sheet.
            sheetLefts_.push_back(lefts[stamp.image]);
        }
        if (filled > SHEET_SIDE) bench::fail("the pictures do not fit the raw sheet");
        const std::span<std::uint8_t> bytes = sheet->bytes();
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // Every fourth byte is alpha and stays as it is; i | 3 finds it for the other three,
            // as 5 | 3 = 7. A channel of 200 with alpha 128 becomes 100.
            if (i % 4 != 3) bytes[i] = bytes[i] * bytes[i | 3] / 255;
        }
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        // The default filter expects mipmaps, and without them the texture would be incomplete and
        // sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, SHEET_SIDE, SHEET_SIDE, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    }

    void addQuad(const Stamp& stamp, int sheetLeft) {
        const auto [width, height] = stamp.image->size();
        for (const Point at : {Point{0, 0}, Point{width, 0}, Point{width, height}, Point{0, 0}, Point{width, height},
                               Point{0, height}}) {
            // Pixels become clip coordinates, so x = 320 gives 0. The sheet's rows run from the
            // top, so the vertical texture coordinate is turned over: the bottom of a disc reads
            // 48 / 2048, its top 0.
            vertices_.push_back({(stamp.corner.x + at.x) * 2 / WIDTH - 1, (stamp.corner.y + at.y) * 2 / HEIGHT - 1,
                                 (sheetLeft + at.x) / SHEET_SIDE, (height - at.y) / SHEET_SIDE, 255, 255, 255, 255});
        }
    }

    Program program_{Program::STANDARD};
    GLuint texture_ = 0, buffer_ = 0;
    std::vector<Stamp> stamps_;
    std::vector<int> sheetLefts_;
    std::vector<Vertex> vertices_;
    int frame_ = 0;
};

/// SDL's renderer as it is commonly used: batching on, a texture for each image and one for each label.
class SdlFrame {
public:
    explicit SdlFrame(const Workload& workload) {
        // The hints come first, since SDL reads the driver and batching when it creates the
        // renderer, and the scale quality when it creates a texture.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        // SDL 2 leaves batching off by default when a driver is asked for by name.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_CreateWindowAndRenderer(WIDTH, HEIGHT, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL, &window_, &renderer_);
        if (!renderer_) bench::fail(SDL_GetError());
        background_ = upload(*workload.background());
        for (int i = 0; i < IMAGES; ++i) sprites_.push_back(upload(*workload.spriteImage(i)));
        for (int i = 0; i < LABELS; ++i) labels_.push_back(upload(*renderLabel(i)));
    }
    ~SdlFrame() {
        // This frees the textures made with the renderer too, so no Picture is destroyed by
        // itself. The window must outlast its renderer.
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
    }

    void draw() {
        SDL_RenderClear(renderer_);
        copy(background_, {});
        for (int i = 0; i < SPRITES; ++i) copy(sprites_[i % IMAGES], Workload::spriteCorner(i, frame_));
        for (int i = 0; i < LABELS; ++i) copy(labels_[i], Workload::labelCorner(i));
        ++frame_;
        // With batching, the copies wait in SDL's queue until a flush, and nothing is presented
        // here; without this, glFinish would have nothing of this frame to wait for.
        SDL_RenderFlush(renderer_);
        glFinish();
    }

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        Size size;
    };

    static Image* renderLabel(int label) {
        const Size size = Label::create(Workload::labelText(label), FONT_SIZE)->contentSize();
        Image* picture = Image::create(size.width, size.height);
        for (const auto& [image, corner] : Workload::glyphs(label)) {
            // Turns a corner measured from the bottom into a row from the top: with a height of
            // 30, a glyph 14 high at y = 8 starts in row 8.
            blit(*image, *picture, corner.x, size.height - corner.y - image->height());
        }
        return picture;
    }

    Picture upload(const Image& image) {
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 image.width(), image.height());
        SDL_UpdateTexture(texture, nullptr, image.bytes().data(), image.width() * Image::BYTES_PER_PIXEL);
        // Unlike the raw sheet, these pixels are not multiplied by alpha, which is what this mode
        // expects.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return {texture, image.size()};
    }

    void copy(const Picture& picture, Point corner) {
        // SDL's y grows downwards: a sprite at y = 100 has its top at 1136 - 100 - 48 = 988.
        const SDL_FRect target{corner.x, HEIGHT - corner.y - picture.size.height, picture.size.width,
                               picture.size.height};
        SDL_RenderCopyF(renderer_, picture.texture, nullptr, &target);
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Picture background_;
    std::vector<Picture> sprites_, labels_;
    int frame_ = 0;
};

void measureSprites() {
    const auto surface = GlContext::openOffscreen(WIDTH, HEIGHT);
    if (!surface) return bench::fail("nothing to draw on");
    // Kept because creating SDL's renderer makes another context current.
    const SDL_GLContext context = SDL_GL_GetCurrentContext();
    const auto activate = [&] { SDL_GL_MakeCurrent(surface->window(), context); };

    const Workload workload;
    EngineFrame ours(workload, surface->renderer());
    RawFrame raw(workload);
    const auto againstRaw = bench::raceMillis(RUNS, {[&] { ours.draw(); }, [&] { raw.draw(); }});
    // The ratio means something only if both draw the same number of quads: the background, the
    // sprites and one for each visible glyph.
    if (surface->renderer().stats().quads != raw.quadCount()) bench::fail("the frames differ in their quads");
    bench::report("sprites_frame_ms", againstRaw[0]);
    bench::report("sprites_draw_calls", surface->renderer().stats().drawCalls);
    // Above 1, the engine is slower: 3 ms against 2 ms gives 1.5.
    bench::report("sprites_vs_raw_gl", againstRaw[0] / againstRaw[1]);
    {
        // SDL's renderer has a context of its own, so here each turn includes a switch of context.
        SdlFrame sdl(workload);
        const auto againstSdl = bench::raceMillis(RUNS, {[&] { activate(), ours.draw(); }, [&] { sdl.draw(); }});
        bench::report("sprites_vs_sdl_renderer", againstSdl[0] / againstSdl[1]);
    }
    // The engine's GL objects belong to this context, so it has to be current again before the
    // locals above are destroyed.
    activate();
}

const bench::Suite sprites("sprites", measureSprites);

}  // namespace
