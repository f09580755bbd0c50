#pragma once

#include <string>
#include <vector>

#include "engine/render/PaintedNode.h"
#include "engine/text/Alignment.h"

namespace engine {

class BitmapFont;

/// Text put together from the pictures of a bitmap font, anchored at its centre. It breaks only at newlines.
class BitmapLabel : public PaintedNode {
public:
    /// Never null: an unreadable font is logged, and the label keeps its text but shows nothing.
    static BitmapLabel* create(const std::string& text = "", const std::string& fontFile = "");
    BitmapLabel();

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const std::string& fontFile() const { return fontFile_; }
    void setFontFile(const std::string& file);
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment);

    void draw(Renderer& renderer) override;

private:
    struct PlacedGlyph {
        Rect source;
        /// Its top left corner, from the label's, y down.
        Point corner;
    };

    void layOut();
    /// Appends the glyphs of one line and returns its width.
    float placeLine(std::u32string_view line, float top);

    std::string text_;
    std::string fontFile_;
    const BitmapFont* font_ = nullptr;
    TextAlignment alignment_ = TextAlignment::Left;
    std::vector<PlacedGlyph> glyphs_;
};

}  // namespace engine
