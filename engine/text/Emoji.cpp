#include "engine/text/Emoji.h"

#include <hb.h>

#include <algorithm>
#include <cstdint>
#include <map>

#include "engine/files/Files.h"
#include "engine/text/Font.h"

namespace engine::emoji {
namespace {

constexpr char32_t FIRST_JOINED = 0x40000000;
constexpr char32_t JOINER = 0x200D;
constexpr char32_t AS_EMOJI = 0xFE0F;
constexpr char32_t AS_TEXT = 0xFE0E;
constexpr char32_t KEYCAP = 0x20E3;
/// No sequence that the emoji face knows is longer, and a longer run of joined characters is no picture.
constexpr std::size_t LONGEST = 16;
constexpr int MOST_PEOPLE = 4;
/// A sequence shown as more parts than this is no sequence: its characters stand alone.
constexpr std::size_t MOST_PARTS = 4;
/// Other players may write endless new sequences; past this many, new ones stand as their parts.
constexpr std::size_t MOST_SEQUENCES = 1 << 16;

bool isRegional(char32_t c) {
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

bool isTag(char32_t c) {
    return c >= 0xE0020 && c <= 0xE007F;
}

bool isSkinTone(char32_t c) {
    return c >= 0x1F3FB && c <= 0x1F3FF;
}

/// What may follow a picture inside its sequence.
bool isMark(char32_t c) {
    return c == AS_EMOJI || c == KEYCAP || isSkinTone(c) || isTag(c);
}

bool isKeycapBase(char32_t c) {
    return c == U'#' || c == U'*' || (c >= U'0' && c <= U'9');
}

/// The emoji face as the shaper reads it; it is only read, from the drawing thread.
hb_font_t* shaperFont() {
    static hb_font_t* const font = [] {
        hb_blob_t* blob = hb_blob_create_from_file(files::find(Font::EMOJI_FILE).c_str());
        hb_face_t* face = hb_face_create(blob, 0);
        hb_font_t* made = hb_font_create(face);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
        return made;
    }();
    return font;
}

bool isPicture(char32_t c) {
    hb_codepoint_t glyph = 0;
    return c >= 0xA9 && !isMark(c) && !isRegional(c) && c != JOINER && c != AS_TEXT &&
           hb_font_get_nominal_glyph(shaperFont(), c, &glyph);
}

/// Where the sequence that starts at `at` ends: just after `at` when none does.
std::size_t sequenceEnd(std::u32string_view text, std::size_t at) {
    const std::size_t size = text.size();
    const char32_t first = text[at];
    if (at + 1 == size) return size;
    if (isRegional(first)) return isRegional(text[at + 1]) ? at + 2 : at + 1;
    if (isKeycapBase(first)) {
        const std::size_t keycap = text[at + 1] == AS_EMOJI ? at + 2 : at + 1;
        return keycap < size && text[keycap] == KEYCAP ? keycap + 1 : at + 1;
    }
    // Asked to show as text, a picture keeps the face that a letter would take.
    if (!(isMark(text[at + 1]) || text[at + 1] == JOINER) || !isPicture(first)) return at + 1;

    std::size_t end = at + 1;
    for (int people = 1;; ++people) {
        while (end < size && end - at < LONGEST && isMark(text[end])) ++end;
        if (people == MOST_PEOPLE || end + 2 > size || end + 2 - at > LONGEST || text[end] != JOINER ||
            !isPicture(text[end + 1])) {
            return end;
        }
        end += 2;
    }
}

struct Sequence {
    std::u32string characters;
    std::vector<unsigned> glyphs;
};

std::vector<Sequence>& sequences() {
    static auto& all = *new std::vector<Sequence>;
    return all;
}

/// The character that stands for the sequence, or 0 where the face cannot show it.
char32_t joinedOf(std::u32string_view characters) {
    static auto& known = *new std::map<std::u32string, char32_t, std::less<>>;
    if (const auto found = known.find(characters); found != known.end()) return found->second;
    if (sequences().size() >= MOST_SEQUENCES) return 0;

    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(characters.data()),
                        static_cast<int>(characters.size()), 0, static_cast<int>(characters.size()));
    // Joiners, selectors and tags have no picture of their own.
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(shaperFont(), buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* shaped = hb_buffer_get_glyph_infos(buffer, &count);
    std::vector<unsigned> glyphs;
    for (unsigned i = 0; i < count; ++i) glyphs.push_back(shaped[i].codepoint);
    hb_buffer_destroy(buffer);

    const bool isShown =
        !glyphs.empty() && glyphs.size() <= MOST_PARTS && std::ranges::find(glyphs, 0u) == glyphs.end();
    char32_t joined = 0;
    if (isShown) {
        joined = FIRST_JOINED + static_cast<char32_t>(sequences().size());
        sequences().push_back({std::u32string(characters), std::move(glyphs)});
    }
    known.emplace(characters, joined);
    return joined;
}

}  // namespace

bool mayJoin(std::u32string_view text) {
    return std::ranges::any_of(text, [](char32_t c) { return c == JOINER || isMark(c) || isRegional(c); });
}

std::vector<std::size_t> join(std::u32string& text) {
    std::vector<std::size_t> starts;
    if (!mayJoin(text)) return starts;
    std::u32string joined;
    bool isChanged = false;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = sequenceEnd(text, at);
        char32_t shown = text[at];
        if (end > at + 1) {
            shown = joinedOf(std::u32string_view(text).substr(at, end - at));
            if (shown == 0) {
                shown = text[at];
                end = at + 1;
            }
        }
        isChanged |= end > at + 1;
        joined += shown;
        starts.push_back(at);
        at = end;
    }
    if (!isChanged) return {};
    text = std::move(joined);
    return starts;
}

const std::vector<unsigned>& glyphsOf(char32_t joined) {
    static const std::vector<unsigned> none;
    const std::size_t index = joined - FIRST_JOINED;
    return isJoined(joined) && index < sequences().size() ? sequences()[index].glyphs : none;
}

std::u32string spelled(std::u32string_view text) {
    std::u32string written;
    for (const char32_t c : text) {
        const std::size_t index = c - FIRST_JOINED;
        if (isJoined(c) && index < sequences().size()) {
            written += sequences()[index].characters;
        } else {
            written += c;
        }
    }
    return written;
}

}  // namespace engine::emoji
