#include "engine/text/Bidi.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>

#include "engine/text/Emoji.h"

namespace engine::bidi {
namespace {

/// One paragraph's characters, their types and their resolved levels, as the algorithm of Unicode finds them.
struct Paragraph {
    std::vector<FriBidiChar> characters;
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiLevel> levels;
    FriBidiParType direction = FRIBIDI_PAR_ON;

    /// A joined emoji counts as the neutral that a single emoji is.
    explicit Paragraph(std::u32string_view text) : types(text.size()), levels(text.size()) {
        characters.reserve(text.size());
        for (const char32_t c : text) characters.push_back(emoji::isJoined(c) ? U'\uFFFC' : c);
        const auto length = static_cast<FriBidiStrIndex>(text.size());
        std::vector<FriBidiBracketType> brackets(text.size());
        fribidi_get_bidi_types(characters.data(), length, types.data());
        fribidi_get_bracket_types(characters.data(), length, types.data(), brackets.data());
        // The first strong letter decides the paragraph's direction; text without one reads left to right.
        if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0)
            std::fill(levels.begin(), levels.end(), FriBidiLevel{0});
    }
};

/// Calls `each` with the start and the end of every paragraph, which line breaks end.
template <class Each>
void forParagraphs(std::u32string_view text, Each each) {
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', begin), text.size());
        if (end > begin) each(begin, end);
        begin = end + 1;
    }
}

}  // namespace

bool hasRightToLeft(std::u32string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char32_t c) { return FRIBIDI_IS_RTL_LETTER(fribidi_get_bidi_type(c)) != 0; });
}

void shape(std::u32string& text) {
    forParagraphs(text, [&](std::size_t begin, std::size_t end) {
        Paragraph paragraph(std::u32string_view(text).substr(begin, end - begin));
        const auto length = static_cast<FriBidiStrIndex>(end - begin);
        std::vector<FriBidiArabicProp> joining(end - begin);
        fribidi_get_joining_types(paragraph.characters.data(), length, joining.data());
        fribidi_join_arabic(paragraph.types.data(), length, paragraph.levels.data(), joining.data());
        // Presentation forms only: ligatures would turn two letters into one and a filler.
        fribidi_shape(FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAG_SHAPE_ARAB_PRES, paragraph.levels.data(), length,
                      joining.data(), paragraph.characters.data());
        for (std::size_t at = begin; at < end; ++at) {
            if (!emoji::isJoined(text[at])) text[at] = paragraph.characters[at - begin];
        }
    });
}

std::u32string displayOrder(std::u32string_view text, const std::vector<TextLine>& lines) {
    std::u32string shown(text);
    forParagraphs(text, [&](std::size_t begin, std::size_t end) {
        Paragraph paragraph(text.substr(begin, end - begin));
        std::vector<FriBidiStrIndex> order(end - begin);
        std::iota(order.begin(), order.end(), 0);
        for (const TextLine& line : lines) {
            if (line.begin < begin || line.end > end || line.end <= line.begin) continue;
            const auto offset = static_cast<FriBidiStrIndex>(line.begin - begin);
            if (fribidi_reorder_line(FRIBIDI_FLAG_REORDER_NSM, paragraph.types.data(),
                                     static_cast<FriBidiStrIndex>(line.end - line.begin), offset, paragraph.direction,
                                     paragraph.levels.data(), nullptr, order.data()) == 0)
                continue;
            for (std::size_t at = line.begin; at < line.end; ++at)
                shown[at] = text[begin + static_cast<std::size_t>(order[at - begin])];
        }
    });
    return shown;
}

}  // namespace engine::bidi
