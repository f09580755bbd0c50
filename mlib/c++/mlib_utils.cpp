#include "mlib/c++/mlib_utils.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "mlib/c++/MD5.h"
#include "mlib/c++/MLogger.h"

#include <openssl/evp.h>
#include <regex.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <sstream>

namespace mlib {
namespace {

constexpr const char* BASE64_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view URL_SAFE = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789~!*()'";
constexpr const char* EMAIL_PATTERN = R"(^([0-9A-Za-z\-_\.]+)@([0-9a-zA-Z]+\.[a-zA-Z]{2,3}(\.[a-zA-Z]{2})?)$)";

bool startsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

template <class T>
T value_from_string(const std::string& text) {
    std::istringstream stream(text);
    T value{};
    stream >> value;
    return value;
}

template int value_from_string(const std::string&);
template unsigned value_from_string(const std::string&);
template long value_from_string(const std::string&);
template unsigned long value_from_string(const std::string&);
template long long value_from_string(const std::string&);
template unsigned long long value_from_string(const std::string&);
template float value_from_string(const std::string&);
template double value_from_string(const std::string&);
template std::string value_from_string(const std::string&);

std::vector<std::string> split_string(const std::string& text, const std::string& separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (!separator.empty()) {
        const std::size_t end = text.find(separator, start);
        if (end == text.npos) break;
        fields.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    fields.push_back(text.substr(start));
    return fields;
}

std::string trim(const std::string& text, const std::string& characters) {
    const std::size_t first = text.find_first_not_of(characters);
    if (first == text.npos) return text;
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string string_replace(const std::string& text, const std::string& from, const std::string& to) {
    const auto pieces = split_string(text, from);
    std::string result = pieces.front();
    for (std::size_t i = 1; i < pieces.size(); ++i) result += to + pieces[i];
    return result;
}

std::string to_lowercase(std::string text) {
    for (char& byte : text) byte = static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
    return text;
}

bool check_email(const std::string& text) {
    regex_t pattern;
    if (regcomp(&pattern, EMAIL_PATTERN, REG_EXTENDED | REG_NOSUB) != 0) {
        logError("error pattern");
        return false;
    }
    const bool matches = regexec(&pattern, text.c_str(), 0, nullptr, 0) == 0;
    regfree(&pattern);
    return matches;
}

unsigned get_utf8_length(const char* text) {
    const std::string_view bytes(text ? text : "");
    return static_cast<unsigned>(std::count_if(bytes.begin(), bytes.end(), startsCharacter));
}

std::string sub_str_for_utf8(const std::string& text, unsigned length) {
    std::size_t end = 0;
    for (unsigned characters = 0; text[end] != '\0'; ++end) {
        if (startsCharacter(text[end]) && characters++ == length) break;
    }
    return text.substr(0, end);
}

std::string char2hex(char byte) {
    constexpr const char* HEX = "0123456789abcdef";
    const auto value = static_cast<unsigned char>(byte);
    return {HEX[value >> 4], HEX[value & 0xF]};
}

std::string urlencode(const std::string& text) {
    std::string encoded;
    for (const char byte : text) {
        if (URL_SAFE.find(byte) != URL_SAFE.npos)
            encoded += byte;
        else
            encoded += '%' + char2hex(byte);
    }
    return encoded;
}

std::string md5_string(const std::string& text, bool raw) {
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, text.data(), text.size());
    std::string digest(MD5_DIGEST_SIZE, '\0');
    MD5Final(bytesOf(digest), &context);
    if (raw) return digest;

    std::string hex;
    for (const char byte : digest) hex += char2hex(byte);
    return hex;
}

std::string base64_encode(const void* data, unsigned length) {
    std::string text((std::size_t{length} + 2) / 3 * 4 + 1, '\0');
    const int written =
        EVP_EncodeBlock(bytesOf(text), static_cast<const unsigned char*>(data), static_cast<int>(length));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::string base64_decode(const std::string& text) {
    // Compressed replies come as base64: a table is far quicker than searching the alphabet for each letter.
    static const auto isInAlphabet = [] {
        std::array<bool, 256> table{};
        for (const char* letter = BASE64_ALPHABET; *letter; ++letter) table[static_cast<unsigned char>(*letter)] = true;
        return table;
    }();
    const auto end =
        std::find_if(text.begin(), text.end(), [](char c) { return !isInAlphabet[static_cast<unsigned char>(c)]; });
    std::string groups(text.begin(), end);
    const std::size_t length = groups.size() * 3 / 4;
    // OpenSSL takes whole groups only: fill the last with zero bits, then drop the bytes they made.
    groups.resize((groups.size() + 3) / 4 * 4, 'A');
    std::string bytes(groups.size() / 4 * 3, '\0');
    EVP_DecodeBlock(bytesOf(bytes), bytesOf(groups), static_cast<int>(groups.size()));
    bytes.resize(length);
    return bytes;
}

unsigned rand_by_seed(unsigned seed) {
    constexpr unsigned MULTIPLIER = 16807;
    constexpr unsigned MODULUS = 0x7FFFFFFF;
    if (seed == 0) seed = MULTIPLIER;
    const unsigned high = (seed >> 16) * MULTIPLIER;
    const unsigned low = (seed & 0xFFFF) * MULTIPLIER + ((high & 0x7FFF) << 16) + (high >> 15);
    return low > MODULUS ? low - MODULUS : low;
}

unsigned rand_in_range(unsigned low, unsigned high, unsigned seed) {
    if (high <= low) return low;
    // The engine's generator supplies the missing seed, so that one seed set by the host repeats a whole session.
    if (seed == 0) seed = static_cast<unsigned>(engine::random::next());
    return low + static_cast<unsigned>(rand_by_seed(seed) % (std::uint64_t{high} - low + 1));
}

double split_decimal(double value, unsigned decimals) {
    const double scale = std::pow(10.0, decimals);
    double whole = 0;
    const double fraction = std::modf(value, &whole);
    return whole + std::trunc(fraction * scale) / scale;
}

int get_local_timezone_offset() {
    return engine::clock::utcOffset();
}

}  // namespace mlib
