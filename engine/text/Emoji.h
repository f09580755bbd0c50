#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Emoji that are written as several characters and seen as one picture: people joined into a family, a skin tone, a
/// flag of two letters, a keycap, a flag of tags, and a character asked to show as an emoji or as text. The emoji face
/// draws such a sequence as one glyph where it has a ligature for it, and as its parts otherwise, as phones do; either
/// way it is measured, broken and cut as one character.
namespace engine::emoji {

/// Whether the text holds a character that joins others into an emoji. Text without one needs no shaping.
bool mayJoin(std::u32string_view text);

/// Replaces each sequence with one character of its own, outside Unicode, and drops the selectors and tags that are
/// left over; a character asked to show as text keeps its own glyph. When anything changed, gives for each character
/// of the result the index of the one it starts at in the text given, and otherwise nothing.
std::vector<std::size_t> join(std::u32string& text);

/// Whether the character stands for a sequence.
inline bool isJoined(char32_t character) {
    return character >= 0x40000000;
}

/// The glyphs of the emoji face that show the sequence, left to right: one for a ligature. Empty for any other
/// character.
const std::vector<unsigned>& glyphsOf(char32_t joined);

/// The text with each joined character written out again as its sequence.
std::u32string spelled(std::u32string_view text);

}  // namespace engine::emoji
