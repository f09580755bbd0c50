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
/// other scripts and symbols, then emoji. Metrics come from the outlines alone, so they are the same at every window
/// size and cost no rasterising; an emoji is a coloured picture scaled from the size that its face holds.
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

    /// With an `outline` width the picture is the character grown by that many pixels all round.
    Glyph glyph(char32_t character, float pixelSize, float outline, int phase);

private:
    class Face;
    struct Character {
        Face* face = nullptr;
        unsigned index = 0;
        float advancePerEm = 0;
    };
    struct GlyphKey {
        char32_t character;
        long size, outline;
        int phase;
        auto operator<=>(const GlyphKey&) const = default;
    };

    static const std::vector<Face*>& fallbacks();
    const Character& lookUp(char32_t character);

    std::unique_ptr<Face> face_;
    std::unordered_map<char32_t, Character> characters_;
    std::map<GlyphKey, Glyph> glyphs_;
};

}  // namespace engine
