#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// printf into a string. The pattern is always the program's own, never a text from outside.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, va_list arguments);

namespace utf8 {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// Reads the character at `offset` and moves past it. A malformed byte reads as `REPLACEMENT`.
char32_t next(std::string_view text, std::size_t& offset);
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
/// In characters.
std::size_t length(std::string_view text);
/// The first `characters` characters.
std::string prefix(std::string_view text, std::size_t characters);

}  // namespace utf8

}  // namespace engine
