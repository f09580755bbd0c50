#pragma once

#include <map>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

/// The contents of a ".fnt" text file with one page.
class BitmapFont {
public:
    struct Glyph {
        Rect source;
        /// From the pen at the top of the line, y down.
        Point offset;
        float advance = 0;
    };

    /// Read once and kept for the process. Null when the file or its image is unreadable, which is logged once.
    static const BitmapFont* named(const std::string& file);

    Texture& texture() const { return *texture_; }
    float lineHeight() const { return lineHeight_; }
    /// Null for a character that the font lacks.
    const Glyph* glyph(char32_t character) const;
    float kerning(char32_t first, char32_t second) const;

private:
    void read(const std::string& file);
    bool isUsable() const { return texture_ && lineHeight_ > 0 && !glyphs_.empty(); }

    Ref<Texture> texture_;
    float lineHeight_ = 0;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> kerning_;
};

}  // namespace engine
