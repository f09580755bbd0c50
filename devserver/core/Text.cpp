/*
 * Splits, joins, folds and checks text, working directly on UTF-8 bytes. One decoder, sequenceAt,
 * serves two ends: wellFormed replaces each bad byte and goes on, while checkedWords, through
 * decoded, refuses the whole text at the first one. The name comparison in nameKey rests on
 * lowered, and splitNumbers on split and toNumber. The functions share no state.
 */
#include "devserver/core/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>

#include "devserver/core/Refusal.h"

namespace server {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // The condition allows start to equal the size, so a trailing separator yields a last empty
    // piece: "a,,b," gives "a", "", "b" and "". Without the test for empty text, "" would give one
    // empty piece.
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

int toNumber(std::string_view text) {
    int number = 0;
    // A leading blank or plus sign is not accepted, and number stays 0 when nothing parses or the
    // value does not fit an int: "12ab" gives 12, " 12" gives 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::vector<int> splitNumbers(std::string_view text, char separator) {
    std::vector<int> numbers;
    // An empty piece counts as 0 and keeps its place: "1,,3" gives 1, 0, 3.
    for (const std::string& piece : split(text, separator)) numbers.push_back(toNumber(piece));
    return numbers;
}

std::string joinNumbers(const std::vector<int>& numbers, char separator) {
    std::string text;
    for (const int number : numbers) {
        if (!text.empty()) text += separator;
        text += std::to_string(number);
    }
    return text;
}

std::string appended(const std::string& list, const std::string& entry) {
    return list.empty() ? entry : list + "," + entry;
}

int characterCount(std::string_view text) {
    // Continuation bytes have the form 10xxxxxx; counting all the others counts characters, so the
    // six bytes of "Лис" give 3.
    return std::count_if(text.begin(), text.end(), [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

std::string lowered(std::string_view text) {
    std::string lower;
    // The Cyrillic capitals take two bytes. А to П keep the lead D0 and add 0x20 to the second
    // byte, so Л, D0 9B, becomes D0 BB. Р to Я move to the lead D1, so Р, D0 A0, becomes D1 80.
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
        if (c == 0xD0 && next >= 0x90 && next <= 0x9F) {  // А to П
            lower += {'\xD0', static_cast<char>(next + 0x20)};
        } else if (c == 0xD0 && next >= 0xA0 && next <= 0xAF) {  // Р to Я
            lower += {'\xD1', static_cast<char>(next - 0x20)};
        } else if (c == 0xD0 && next == 0x81) {  // Ё
            lower += "\xD1\x91";
        } else {
            lower += static_cast<char>(std::tolower(c));
            continue;
        }
        // Steps over the second byte of the pair just written; a single byte has already left
        // through continue.
        ++at;
    }
    return lower;
}

std::string nameKey(std::string_view name) {
    // The blanks that words may be made of: the space and the ideographic space.
    constexpr std::string_view SPACE = " ", WIDE_SPACE = "\u3000";
    // Goes round until a pass removes nothing, since taking off one kind of blank can bare the
    // other.
    for (bool trimmed = false; !trimmed;) {
        trimmed = true;
        for (const std::string_view blank : {SPACE, WIDE_SPACE}) {
            if (name.starts_with(blank)) name.remove_prefix(blank.size()), trimmed = false;
            if (name.ends_with(blank)) name.remove_suffix(blank.size()), trimmed = false;
        }
    }
    return lowered(name);
}

namespace {

/// The length of the well-formed UTF-8 sequence at that place, with its character; 0 for a stray, overlong or cut
/// sequence, a surrogate or a number beyond Unicode.
int sequenceAt(std::string_view text, std::size_t at, char32_t& character) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // C0 and C1 could only start overlong forms, and F5 upwards only numbers beyond Unicode, so
    // they get 0 like a stray continuation byte.
    const int length = lead < 0x80                   ? 1
                       : lead >= 0xC2 && lead < 0xE0 ? 2
                       : lead >= 0xE0 && lead < 0xF0 ? 3
                       : lead >= 0xF0 && lead < 0xF5 ? 4
                                                     : 0;
    if (length == 0 || at + length > text.size()) return 0;
    // The mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For
    // D0 9B that is 0x10, and the loop makes 0x10 << 6 | 0x1B = 0x41B, which is Л.
    character = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        character = character << 6 | (next & 0x3F);
    }
    constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    // E0 80 AF has the right shape but decodes to 0x2F, below the 0x800 where three bytes begin,
    // so it counts as overlong.
    if (character < SMALLEST[length] || character > 0x10FFFF || (character >= 0xD800 && character < 0xE000)) return 0;
    return length;
}

/// The characters of well-formed UTF-8, or nothing for any other text.
std::optional<std::u32string> decoded(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        char32_t character = 0;
        const int length = sequenceAt(text, at, character);
        if (length == 0) return std::nullopt;
        characters += character;
        at += length;
    }
    return characters;
}

// The separators U+2028 and U+2029 are refused even where a line feed may pass.
bool isControl(char32_t c, bool mayBreakLines) {
    if (c == U'\n') return !mayBreakLines;
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) ||
           c == 0x2028 || c == 0x2029;
}

}  // namespace

std::string wellFormed(std::string text) {
    std::string kept;
    std::size_t keptUpTo = 0;
    for (std::size_t at = 0; at < text.size();) {
        char32_t character = 0;
        if (const int length = sequenceAt(text, at, character)) {
            at += length;
            continue;
        }
        // Only one byte is stepped over, so a three-byte sequence cut after two bytes gives two
        // replacements.
        kept.append(text, keptUpTo, at - keptUpTo).append("\xEF\xBF\xBD");
        keptUpTo = ++at;
    }
    // Zero means that no bad byte was met, since the first one sets this to at least 1.
    if (keptUpTo == 0) return text;
    return kept.append(text, keptUpTo);
}

std::string checkedWords(const std::string& text, WordsRule rule) {
    const std::optional<std::u32string> characters = decoded(text);
    require(characters.has_value(), Code::BadRequest, "words that are not UTF-8");
    // This holds for an empty text too, so an empty one is refused unless the rule lets words be
    // blank.
    const bool isBlank = std::all_of(characters->begin(), characters->end(),
                                     [](char32_t c) { return c == U' ' || c == U'\n' || c == 0x3000; });
    require(rule.mayBeBlank || !isBlank, Code::BadRequest, "blank words");
    require(std::none_of(characters->begin(), characters->end(),
                         [&](char32_t c) { return isControl(c, rule.mayBreakLines); }),
            Code::BadRequest, "words with a control character");
    require(static_cast<int>(characters->size()) <= rule.longest, Code::BadRequest, "words that are too long");
    return text;
}

void logLine(const std::string& line) {
    std::fprintf(stderr, "devserver: %s\n", line.c_str());
}

}  // namespace server
