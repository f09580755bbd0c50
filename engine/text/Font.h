#pragma once

#include <compare>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

/// A typeface and the fallback faces behind it, asked in turn for a character that the one before lacks: CJK, then
/// other scripts and symbols, then emoji. A character that stands for a joined emoji (see `emoji::join`) is the emoji
/// face's glyph for the whole sequence, or its parts side by side in one picture. Metrics come from the outlines alone,
/// so they are the same at every window size and cost no rasterising; an emoji is a coloured picture scaled from the
/// size that its face holds.
///
/// Glyphs are rasterised by a few threads, each with faces of its own, oldest request first: a label asks for its
/// glyphs as soon as it knows the size that it will show them at, and the frame that draws it takes them from here,
/// waiting for those still under way. Only the thread that draws uses a font.
class Font {
public:
    static constexpr const char* MAIN_FILE = "fonts/main.ttf";
    static constexpr const char* FALLBACK_FILE = "fonts/fallback.ttc";
    static constexpr const char* SCRIPTS_FILE = "fonts/scripts.ttf";
    static constexpr const char* EMOJI_FILE = "fonts/emoji.ttf";
    /// Glyphs are rasterised at this many positions within a pixel, which keeps small text evenly spaced.
    static constexpr int PHASES = 3;

    /// A white picture of a character, or a coloured one that takes no tint, and its bottom left corner in pixels from
    /// the pen. A blank has no texture.
    struct Glyph {
        Ref<Texture> texture;
        Point offset;
        bool isColored = false;
    };

    /// The font file of that name when there is one, else the main face.
    static Font& named(const std::string& name);

    explicit Font(const std::string& file);
    ~Font();

    float advance(char32_t character, float size);
    /// From the top of a line to its baseline.
    float ascent(float size) const;
    float lineHeight(float size) const;

    /// Has the glyph rasterised on another thread, unless it is kept or under way already.
    void prepare(char32_t character, float pixelSize, float outline, int phase);
    /// With an `outline` width the picture is the character grown by that many pixels all round. One that was not
    /// prepared is rasterised at once, on another thread all the same.
    Glyph glyph(char32_t character, float pixelSize, float outline, int phase);

private:
    class Face;
    class Rasteriser;
    struct Job;
    struct Character {
        Face* face = nullptr;
        unsigned index = 0;
        float advancePerEm = 0;
        /// An emoji shown as several glyphs of its face, left to right, drawn as one picture; empty for one glyph.
        std::vector<unsigned> parts;
    };
    struct GlyphKey {
        char32_t character;
        long size, outline;
        int phase;
        auto operator<=>(const GlyphKey&) const = default;
    };

    static const std::vector<Face*>& fallbacks();
    static GlyphKey keyOf(char32_t character, float pixelSize, float outline, int phase);
    const Character& lookUp(char32_t character);
    /// Makes room once the glyphs kept and under way reach their limit.
    void keepWithinLimit();

    std::unique_ptr<Face> face_;
    std::unordered_map<char32_t, Character> characters_;
    std::map<GlyphKey, Glyph> glyphs_;
    std::map<GlyphKey, std::shared_ptr<Job>> underWay_;
};

}  // namespace engine
