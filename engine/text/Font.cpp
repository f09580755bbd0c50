#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

/// FreeType measures in 64ths of a pixel.
constexpr long UNITS_PER_PIXEL = 64;
constexpr std::size_t MAX_CACHED_GLYPHS = 12000;

/// Plausible metrics, so that screens still lay out when the font file is unreadable.
constexpr float DEFAULT_ASCENT = 0.93f;
constexpr float DEFAULT_LINE_HEIGHT = 1.17f;
constexpr float DEFAULT_ADVANCE = 0.55f;

FT_Library library() {
    static FT_Library library = [] {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        return opened;
    }();
    return library;
}

bool isInvisible(char32_t character) {
    return character < U' ' || (character >= 0x200B && character <= 0x200F) || character == 0xFE0F ||
           character == 0xFEFF;
}

void grow(FT_Glyph& glyph, long radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside*/ false, /*destroy*/ true);
    FT_Stroker_Done(stroker);
}

Font::Glyph toPicture(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
    if (width == 0 || height == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return {};

    // A clear margin keeps the edges soft when the text is turned or scaled.
    auto image = makeRef<Image>(width + 2, height + 2, Color4{255, 255, 255, 0});
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        for (int x = 0; x < width; ++x) image->setPixel(x + 1, y + 1, {255, 255, 255, row[x]});
    }
    return {makeRef<Texture>(image), {static_cast<float>(glyph.left - 1), static_cast<float>(glyph.top - height - 1)}};
}

/// A coloured bitmap, premultiplied BGRA, scaled by averaging to `scale` of its size.
Font::Glyph toColoredPicture(const FT_GlyphSlotRec& slot, float scale) {
    const FT_Bitmap& bitmap = slot.bitmap;
    const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
    if (width == 0 || height == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || scale <= 0) return {};

    const int shownWidth = std::max(1, static_cast<int>(std::lround(width * scale)));
    const int shownHeight = std::max(1, static_cast<int>(std::lround(height * scale)));
    auto image = makeRef<Image>(shownWidth + 2, shownHeight + 2, Color4{255, 255, 255, 0});
    for (int y = 0; y < shownHeight; ++y) {
        const int top = y * height / shownHeight, bottom = std::max(top + 1, (y + 1) * height / shownHeight);
        for (int x = 0; x < shownWidth; ++x) {
            const int left = x * width / shownWidth, right = std::max(left + 1, (x + 1) * width / shownWidth);
            unsigned sum[4] = {};
            for (int sy = top; sy < bottom; ++sy) {
                const unsigned char* pixel = bitmap.buffer + sy * bitmap.pitch + left * 4;
                for (int sx = left; sx < right; ++sx, pixel += 4)
                    for (int channel = 0; channel < 4; ++channel) sum[channel] += pixel[channel];
            }
            const unsigned alpha = sum[3];
            if (alpha == 0) continue;
            // From premultiplied to straight colour, as the other pictures are.
            const auto straight = [&](unsigned value) {
                return static_cast<std::uint8_t>(std::min(255u, value * 255 / alpha));
            };
            const unsigned count = (bottom - top) * (right - left);
            image->setPixel(
                x + 1, y + 1,
                {straight(sum[2]), straight(sum[1]), straight(sum[0]), static_cast<std::uint8_t>(alpha / count)});
        }
    }
    const float left = slot.bitmap_left * scale, top = slot.bitmap_top * scale;
    return {makeRef<Texture>(image), {std::round(left) - 1, std::round(top) - shownHeight - 1}, true};
}

}  // namespace

/// One font file. An unreadable one has no characters and default metrics. A face of coloured bitmaps, as emoji come,
/// is read at the largest size that it holds.
class Font::Face {
public:
    explicit Face(const std::string& file) {
        const std::string path = files::find(file);
        if (FT_New_Face(library(), path.c_str(), 0, &face_) == 0) {
            if (FT_IS_SCALABLE(face_)) return;
            if (FT_HAS_COLOR(face_) && face_->num_fixed_sizes > 0 &&
                FT_Select_Size(face_, face_->num_fixed_sizes - 1) == 0) {
                strikeSize_ = static_cast<float>(face_->size->metrics.y_ppem);
                return;
            }
        }
        log::error("Cannot read the font %s", file.c_str());
        FT_Done_Face(face_);
        face_ = nullptr;
    }
    ~Face() { FT_Done_Face(face_); }
    Face(const Face&) = delete;

    unsigned indexOf(char32_t character) const { return face_ ? FT_Get_Char_Index(face_, character) : 0; }
    float ascent() const { return face_ ? perEm(face_->ascender) : DEFAULT_ASCENT; }
    float lineHeight() const { return face_ ? perEm(face_->ascender - face_->descender) : DEFAULT_LINE_HEIGHT; }

    float advance(unsigned index) const {
        FT_Fixed units = 0;
        if (isColored()) {
            if (FT_Load_Glyph(face_, index, FT_LOAD_COLOR) != 0) return DEFAULT_ADVANCE;
            return static_cast<float>(face_->glyph->advance.x) / UNITS_PER_PIXEL / strikeSize_;
        }
        if (!face_ || FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &units) != 0) return DEFAULT_ADVANCE;
        return perEm(units);
    }

    Glyph rasterise(unsigned index, const GlyphKey& key) {
        if (isColored()) {
            // A coloured picture has no outline to grow.
            if (key.outline > 0 || FT_Load_Glyph(face_, index, FT_LOAD_COLOR) != 0) return {};
            return toColoredPicture(*face_->glyph, static_cast<float>(key.size) / UNITS_PER_PIXEL / strikeSize_);
        }
        constexpr unsigned ONE_PIXEL_PER_POINT = 72;
        FT_Glyph glyph = nullptr;
        // Light hinting moves outlines only vertically, so the unhinted advances stay true.
        if (!face_ || FT_Set_Char_Size(face_, 0, key.size, ONE_PIXEL_PER_POINT, ONE_PIXEL_PER_POINT) != 0 ||
            FT_Load_Glyph(face_, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Get_Glyph(face_->glyph, &glyph) != 0) {
            return {};
        }
        if (key.outline > 0) grow(glyph, key.outline);
        FT_Vector shift{key.phase * UNITS_PER_PIXEL / PHASES, 0};
        Glyph picture;
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, /*destroy*/ true) == 0) {
            picture = toPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph));
        }
        FT_Done_Glyph(glyph);
        return picture;
    }

private:
    float perEm(long units) const { return static_cast<float>(units) / face_->units_per_EM; }
    bool isColored() const { return strikeSize_ > 0; }

    FT_Face face_ = nullptr;
    /// Pixels per em of the bitmaps of a coloured face; 0 for outlines.
    float strikeSize_ = 0;
};

Font& Font::named(const std::string& name) {
    static auto& main = *new Font(MAIN_FILE);
    static auto& others = *new std::map<std::string, std::unique_ptr<Font>>;
    if (name == MAIN_FILE || !(name.ends_with(".ttf") || name.ends_with(".otf"))) return main;

    auto [entry, isNew] = others.try_emplace(name);
    if (isNew && files::exists(name)) entry->second = std::make_unique<Font>(name);
    return entry->second ? *entry->second : main;
}

Font::Font(const std::string& file) : face_(std::make_unique<Face>(file)) {}

Font::~Font() = default;

const std::vector<Font::Face*>& Font::fallbacks() {
    static const auto& faces =
        *new std::vector<Face*>{new Face(FALLBACK_FILE), new Face(SCRIPTS_FILE), new Face(EMOJI_FILE)};
    return faces;
}

const Font::Character& Font::lookUp(char32_t character) {
    auto [entry, isNew] = characters_.try_emplace(character);
    if (!isNew) return entry->second;
    if (character == U'\t') character = U' ';
    if (isInvisible(character)) return entry->second;

    Face* face = face_.get();
    if (face->indexOf(character) == 0) {
        const auto& others = fallbacks();
        const auto found =
            std::find_if(others.begin(), others.end(), [&](Face* other) { return other->indexOf(character) != 0; });
        if (found != others.end()) face = *found;
    }
    const unsigned index = face->indexOf(character);
    return entry->second = {face, index, face->advance(index)};
}

float Font::advance(char32_t character, float size) {
    return lookUp(character).advancePerEm * size;
}

float Font::ascent(float size) const {
    return face_->ascent() * size;
}

float Font::lineHeight(float size) const {
    return std::ceil(face_->lineHeight() * size);
}

Font::Glyph Font::glyph(char32_t character, float pixelSize, float outline, int phase) {
    const auto inQuarterPixels = [](float pixels) { return std::lround(pixels * 4) * (UNITS_PER_PIXEL / 4); };
    const GlyphKey key{character, inQuarterPixels(pixelSize), inQuarterPixels(outline), phase};
    if (const auto cached = glyphs_.find(key); cached != glyphs_.end()) return cached->second;

    const Character& found = lookUp(character);
    if (!found.face || key.size <= 0) return {};
    if (glyphs_.size() >= MAX_CACHED_GLYPHS) glyphs_.clear();
    return glyphs_[key] = found.face->rasterise(found.index, key);
}

}  // namespace engine
