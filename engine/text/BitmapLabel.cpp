/*
 * Places the glyphs of a text once, whenever text, font or alignment is set, so that drawing only
 * walks the finished list. The label does not own its font: the font table keeps it for the
 * process. Without a font the list is empty and the size zero, so drawing never touches the null
 * pointer.
 */
#include "engine/text/BitmapLabel.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/render/Renderer.h"
#include "engine/text/BitmapFont.h"

namespace engine {

BitmapLabel* BitmapLabel::create(const std::string& text, const std::string& fontFile) {
    auto* label = make<BitmapLabel>();
    label->setFontFile(fontFile);
    label->setText(text);
    return label;
}

BitmapLabel::BitmapLabel() {
    setAnchorPoint({0.5f, 0.5f});
}

void BitmapLabel::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void BitmapLabel::setFontFile(const std::string& file) {
    fontFile_ = file;
    font_ = file.empty() ? nullptr : BitmapFont::named(file);
    layOut();
}

void BitmapLabel::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    layOut();
}

void BitmapLabel::layOut() {
    glyphs_.clear();
    const std::u32string characters = font_ ? utf8::decode(text_) : U"";
    const std::u32string_view text = characters;
    const float share = leadingShare(alignment_);
    Size size;
    // A newline at the very end adds no line, while an empty line between two others still takes
    // its height.
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = std::min(text.find(U'\n', begin), text.size());
        const std::size_t first = glyphs_.size();
        const float lineWidth = placeLine(text.substr(begin, end - begin), size.height);
        for (std::size_t i = first; i < glyphs_.size(); ++i) glyphs_[i].corner.x -= lineWidth * share;
        size = {std::max(size.width, lineWidth), size.height + font_->lineHeight()};
        begin = end + 1;
    }
    for (PlacedGlyph& glyph : glyphs_) glyph.corner.x += size.width * share;
    setContentSize(size);
}

float BitmapLabel::placeLine(std::u32string_view line, float top) {
    float pen = 0;
    char32_t previous = 0;
    for (const char32_t character : line) {
        const BitmapFont::Glyph* glyph = font_->glyph(character);
        if (!glyph) {
            log::warning("The font %s lacks U+%04X", fontFile_.c_str(), static_cast<unsigned>(character));
            continue;
        }
        // A skipped character does not become the previous one, so its neighbours are kerned as if
        // they were adjacent.
        pen += font_->kerning(std::exchange(previous, character), character);
        glyphs_.push_back({glyph->source, Point{pen, top} + glyph->offset});
        pen += glyph->advance;
    }
    return pen;
}

void BitmapLabel::draw(Renderer& renderer) {
    const Paint paint = displayedPaint();
    for (const auto& [source, corner] : glyphs_) {
        // Corners count down from the top, the target up from the bottom: at height 40, a picture
        // 20 high with its corner at 4 starts at 16.
        const Rect target{{corner.x, height() - corner.y - source.size.height}, source.size};
        renderer.drawImage(font_->texture(), source, target, paint);
    }
}

}  // namespace engine
