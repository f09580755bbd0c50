#pragma once

#include <string>

// Measures and checks of UTF-8 text.
namespace lutils {

/// The number of characters.
int sub_count(const char* text);
/// The byte at which character n, counted from 0, starts; the length for one past the end.
int get_byte_index(const char* text, int n);
/// The bytes of the longest prefix that has at most n and cuts no character.
int calc_char_count(const char* text, int n);
/// The width in letters "k", rounded up.
unsigned get_visual_length(const std::string& text);

/// Empty, or only white space.
bool check_blank(const std::string& text);
/// True when the name holds no forbidden word. Silent.
bool check_nickname(const std::string& name);
/// What the server takes as the password.
std::string get_password_hashed(const std::string& password);

}  // namespace lutils
