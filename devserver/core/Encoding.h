#pragma once

#include <string>
#include <string_view>

namespace server {

std::string md5Hex(std::string_view bytes);
/// What is stored in place of a token.
std::string sha256Hex(std::string_view bytes);
/// Compares in constant time.
bool isSameSecret(std::string_view a, std::string_view b);
/// 32 hexadecimal digits from the system's generator, never from the seeded one. An action run again after waiting
/// for its hashes draws the same ones again (core/SlowWork.h).
std::string newSecret();

/// "pbkdf2-sha256$ROUNDS$SALT$KEY": PBKDF2 with HMAC-SHA256 and a salt of its own, slow enough that a stolen state
/// cannot be tried against many guesses. What it stores does not open an account. During a request, this and
/// `isPasswordHash` are made with the server's lock released (core/SlowWork.h).
std::string passwordHash(std::string_view password);
/// Whether a value of `passwordHash` was made of that password, in constant time. False for any other stored value.
bool isPasswordHash(std::string_view stored, std::string_view password);
bool looksLikePasswordHash(std::string_view stored);

/// Base64 of a zlib stream: the form of compressed replies and of the collection bitmaps.
std::string pack(std::string_view bytes);
/// Empty for a text that `pack` did not make.
std::string unpack(std::string_view text);

}  // namespace server
