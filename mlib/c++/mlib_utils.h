#pragma once

#include "engine/base/Array.h"
#include "mlib/c++/MVersionNumber.h"

#include <string>
#include <vector>

namespace mlib {

/// The value at the start of `text`, blanks skipped; 0 (or "") when there is none. For std::string: the first word.
/// T is int, unsigned, a long or long long of either sign, float, double or std::string.
template <class T>
T value_from_string(const std::string& text);

/// The fields between separators, empty ones included; a text without the separator, also "", is one field.
std::vector<std::string> split_string(const std::string& text, const std::string& separator);
/// `text` without the leading and trailing `characters`. A text made of nothing else comes back unchanged.
std::string trim(const std::string& text, const std::string& characters = " \r\n\t");
std::string string_replace(const std::string& text, const std::string& from, const std::string& to);
std::string to_lowercase(std::string text);
bool check_email(const std::string& text);

/// Lengths and cuts in characters, not bytes.
unsigned get_utf8_length(const char* text);
inline unsigned get_utf8_length(const std::string& text) {
    return get_utf8_length(text.c_str());
}
std::string sub_str_for_utf8(const std::string& text, unsigned length);

std::string char2hex(char byte);
/// Percent-encodes all but letters, digits and ~!*()', in lower-case hex.
std::string urlencode(const std::string& text);
/// 32 lower-case hex digits, or the 16 bytes when `raw`.
std::string md5_string(const std::string& text, bool raw = false);
std::string base64_encode(const void* data, unsigned length);
inline std::string base64_encode(const std::string& bytes) {
    return base64_encode(bytes.data(), static_cast<unsigned>(bytes.size()));
}
/// Decodes up to the first '=' or foreign character.
std::string base64_decode(const std::string& text);

/// One step of the Park-Miller generator.
unsigned rand_by_seed(unsigned seed);
/// From `low` to `high` inclusive. The same non-zero seed always gives the same value.
unsigned rand_in_range(unsigned low, unsigned high, unsigned seed = 0);

/// `value` cut, not rounded, after `decimals` decimal places.
double split_decimal(double value, unsigned decimals);

/// Seconds east of UTC, now.
int get_local_timezone_offset();

/// Sorts in place. `compare(T* a, T* b)` answers negative, zero or positive; one that answers bool means "a before b".
template <class T, class Compare>
void sort_ccarray(engine::Array<T> array, Compare compare) {
    array.sort([&](T* a, T* b) {
        if constexpr (std::is_same_v<decltype(compare(a, b)), bool>)
            return compare(a, b);
        else
            return compare(a, b) < 0;
    });
}

/// A new set of the same objects.
template <class T>
engine::Set<T> create_ccset_without_copy(const engine::Set<T>& set) {
    auto result = engine::Set<T>::create();
    for (T* object : set) result.add(object);
    return result;
}

}  // namespace mlib
