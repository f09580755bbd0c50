/*
 * Turns emoji into cropped colour bitmaps with HarfBuzz and FreeType, and text into a cairo path
 * with a font found through Fontconfig. Both public functions take the same mutex first and hold
 * it until they return, because they keep their opened faces in function statics. For an emoji,
 * shaping picks the glyph, loading renders it into the face's single glyph slot, and cropping
 * copies it out before the lock is released. A missing font or emoji ends in an Error.
 */
#include "tools/assetgen/paint/Glyphs.h"

#include <cairo-ft.h>
#include <hb-ft.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace assetgen {
namespace {

/// FreeType faces are not safe to share between threads.
std::mutex fontMutex;

FcPattern* findFont(const std::string& family, const std::string& style) {
    // A style is appended in Fontconfig's own syntax, so "Roboto" and ":black" are parsed together
    // as "Roboto:black".
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>((family + style).c_str()));
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);
    FcChar8* found = nullptr;
    // FcFontMatch returns the nearest font even when the family is absent, so the name it found
    // has to be compared with the one requested.
    if (!match || FcPatternGetString(match, FC_FAMILY, 0, &found) != FcResultMatch ||
        !std::string(reinterpret_cast<char*>(found)).starts_with(family)) {
        throw Error("the font " + family + " is not installed");
    }
    return match;
}

FT_Face openEmojiFace() {
    FcChar8* file = nullptr;
    FcPatternGetString(findFont("Noto Color Emoji", ""), FC_FILE, 0, &file);
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) || FT_New_Face(library, reinterpret_cast<char*>(file), 0, &face) ||
        FT_Select_Size(face, 0)) {
        throw Error("the emoji font has no bitmaps");
    }
    return face;
}

/// The one glyph that `emoji` shapes to, or 0.
unsigned shapeEmoji(hb_font_t* font, const std::string& emoji) {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), emoji.c_str(), -1, 0, -1);
    hb_buffer_guess_segment_properties(buffer.get());
    // Variation selectors and joiners left after shaping would count as glyphs of their own and
    // make a single emoji look like two.
    hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_shape(font, buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    // Two emoji, or a sequence the font cannot join, give a count of 2 or more and so 0, which is
    // also the number of the missing glyph.
    return count == 1 ? glyphs[0].codepoint : 0;
}

Image cropped(const FT_Bitmap& bitmap) {
    int left = static_cast<int>(bitmap.width), top = static_cast<int>(bitmap.rows), right = 0, bottom = 0;
    const auto address = [&](int x, int y) { return bitmap.buffer + y * bitmap.pitch + x * 4; };
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
        for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
            if (address(x, y)[3] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    Image image(right - left + 2 * EMOJI_MARGIN, bottom - top + 2 * EMOJI_MARGIN);
    for (int y = top; y < bottom; ++y) {
        uint32_t* row = image.pixels() + (y - top + EMOJI_MARGIN) * image.width() + EMOJI_MARGIN;
        // FreeType's BGRA is premultiplied like cairo's pixels, so rows are copied unchanged, but
        // one by one because the source pitch may include padding.
        std::memcpy(row, address(left, y), static_cast<size_t>(right - left) * 4);
    }
    cairo_surface_mark_dirty(image.surface());
    return image;
}

}  // namespace

Image emojiImage(const std::string& emoji) {
    const std::lock_guard lock(fontMutex);
    static const FT_Face face = openEmojiFace();
    static hb_font_t* const font = hb_font_create(hb_ft_face_create_referenced(face));
    const unsigned glyph = shapeEmoji(font, emoji);
    // cropped reads four bytes per pixel, so a glyph that loads in another pixel mode must be
    // refused here.
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        throw Error("'" + emoji + "' is not one emoji that the font has");
    }
    return cropped(face->glyph->bitmap);
}

void textPath(cairo_t* context, const std::string& text, double fontSize) {
    const std::lock_guard lock(fontMutex);
    static cairo_font_face_t* const face = cairo_ft_font_face_create_for_pattern(findFont("Roboto", ":black"));
    cairo_font_options_t* unhinted = cairo_font_options_create();
    // Hinting would fit outlines and advances to the pixels of this one size, and the shapes would
    // be off once a caller scales the path.
    cairo_font_options_set_hint_style(unhinted, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(unhinted, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(context, unhinted);
    cairo_font_options_destroy(unhinted);
    cairo_set_font_face(context, face);
    cairo_set_font_size(context, fontSize);
    cairo_new_path(context);
    cairo_move_to(context, 0, 0);
    cairo_text_path(context, text.c_str());
}

}  // namespace assetgen
