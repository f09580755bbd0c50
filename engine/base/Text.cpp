/*
 * Formats text in the manner of printf and converts between UTF-8 and code points. All reading of
 * UTF-8 goes through `utf8::next`, so decoding, counting and cutting agree on where a character
 * ends, even in malformed text. Every call of it moves on by at least one byte, which is what ends
 * their loops.
 */
#include "engine/base/Text.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

[[gnu::nonnull(1)]] std::string formatList(const char* pattern, va_list arguments) {
    // The measuring pass uses up its argument list, so it gets a copy and leaves the original for
    // the real one.
    va_list measured;
    va_copy(measured, arguments);
    // A negative result means that formatting failed; it becomes an empty text.
    std::string text(std::max(0, std::vsnprintf(nullptr, 0, pattern, measured)), '\0');
    va_end(measured);
    // The extra byte is for the terminator, which a string already has room for.
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

namespace utf8 {

// The offset must lie inside the text. After a malformed sequence it has moved past the lead byte
// only, so the next read starts at the byte behind it.
char32_t next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;
    // How many bytes follow the lead. Stray continuation bytes get 0, and so do 0xC0 and 0xC1,
    // which could only start an overlong form.
    const std::size_t tail = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : 0;
    if (tail == 0 || offset + tail > text.size()) return REPLACEMENT;

    // The mask strips the length marker. For é, bytes C3 A9, it leaves 3, and 3 << 6 | 0x29 makes
    // 0xE9.
    char32_t character = lead & (0x3F >> tail);
    for (std::size_t i = 0; i < tail; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if ((byte & 0xC0) != 0x80) return REPLACEMENT;
        character = character << 6 | (byte & 0x3F);
    }
    offset += tail;
    return character;
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) characters += next(text, offset);
    return characters;
}

std::string encode(std::u32string_view characters) {
    constexpr unsigned char LEADS[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (char32_t character : characters) {
        int tail = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The lead takes the topmost bits and the loop adds six bits per byte: 0xE9 becomes C0 | 3
        // = C3, then 80 | 29 = A9.
        text += static_cast<char>(LEADS[tail] | character >> 6 * tail);
        while (tail-- > 0) text += static_cast<char>(0x80 | (character >> 6 * tail & 0x3F));
    }
    return text;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) next(text, offset);
    return count;
}

std::string prefix(std::string_view text, std::size_t characters) {
    std::size_t offset = 0;
    // Stops between characters, so the cut never splits a sequence.
    for (; characters > 0 && offset < text.size(); --characters) next(text, offset);
    return std::string(text.substr(0, offset));
}

}  // namespace utf8

}  // namespace engine
