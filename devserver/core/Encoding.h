#pragma once

#include <string>
#include <string_view>

namespace server {

std::string md5Hex(std::string_view bytes);
/// What is stored in place of a token.
std::string sha256Hex(std::string_view bytes);
/// Compares in constant time.
bool isSameSecret(std::string_view a, std::string_view b);
/// 32 hexadecimal digits from the system's generator, never from the seeded one.
std::string newSecret();

/// Base64 of a zlib stream: the form of compressed replies and of the collection bitmaps.
std::string pack(std::string_view bytes);
/// Empty for a text that `pack` did not make.
std::string unpack(std::string_view text);

}  // namespace server
