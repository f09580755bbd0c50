/*
 * Makes digests, secrets and password hashes with OpenSSL, and packs bytes as compressed Base64.
 * Password hashes and new secrets go through the running SlowWork if there is one, and are
 * otherwise made on the spot. A stored hash carries its own rounds and salt, so checking a
 * password splits the text, derives the key again from those fields and compares the two keys.
 */
#include "devserver/core/Encoding.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include "devserver/core/SlowWork.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

namespace server {
namespace {

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string toHex(std::string_view bytes) {
    constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    // The byte must be unsigned, or the shift of one above 127 would give a negative index. 0xAF
    // becomes "af".
    for (const unsigned char byte : bytes) text += {DIGITS[byte >> 4], DIGITS[byte & 15]};
    return text;
}

std::string digest(const EVP_MD* method, std::string_view bytes) {
    std::string sum(EVP_MD_get_size(method), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), bufferOf(sum), nullptr, method, nullptr))
        throw std::runtime_error("cannot compute a digest");
    return toHex(sum);
}

constexpr std::string_view HASH_KIND = "pbkdf2-sha256";
// Stored with each hash, so another number here leaves older hashes valid. Changing the salt's or
// key's size does not: looksLikePasswordHash would refuse them.
constexpr int HASH_ROUNDS = 60000;
constexpr std::size_t SALT_BYTES = 16;
constexpr std::size_t KEY_BYTES = 32;

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(bufferOf(bytes), static_cast<int>(bytes.size())) != 1) throw std::runtime_error("no random bytes");
    return bytes;
}

// The salt goes in as its hexadecimal text, not decoded, both when a hash is made and when it is
// checked. Decoding it in one place would make every check fail.
std::string derive(std::string_view password, std::string_view salt, int rounds) {
    std::string key(KEY_BYTES, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), bytesOf(salt),
                          static_cast<int>(salt.size()), rounds, EVP_sha256(), static_cast<int>(key.size()),
                          bufferOf(key)) != 1)
        throw std::runtime_error("cannot derive a key");
    return toHex(key);
}

std::vector<std::string_view> fieldsOf(std::string_view stored) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = stored.find('$', start);
        // Without a further '$' the length is larger than what is left, and substr stops at the
        // end. An empty text gives one empty field.
        fields.push_back(stored.substr(start, end - start));
        if (end == stored.npos) return fields;
        start = end + 1;
    }
}

}  // namespace

std::string passwordHash(std::string_view password) {
    // The lambda holds its own copy of the password, so it doesn't depend on the caller's view
    // staying alive.
    const auto make = [password = std::string(password)] {
        const std::string salt = toHex(randomBytes(SALT_BYTES));
        return std::string(HASH_KIND) + "$" + std::to_string(HASH_ROUNDS) + "$" + salt + "$" +
               derive(password, salt, HASH_ROUNDS);
    };
    SlowWork* work = SlowWork::running();
    return work ? work->result(std::string("hash\n").append(password), make) : make();
}

bool looksLikePasswordHash(std::string_view stored) {
    const auto fields = fieldsOf(stored);
    // Fewer than 8 digits keep the rounds at 9999999 or less, which std::stoi can always read as
    // an int. The 16 salt bytes take 32 digits, and the 32 key bytes take 64.
    return fields.size() == 4 && fields[0] == HASH_KIND && !fields[1].empty() &&
           std::all_of(fields[1].begin(), fields[1].end(), [](char c) { return std::isdigit(c); }) &&
           fields[1].size() < 8 && fields[2].size() == 2 * SALT_BYTES && fields[3].size() == 2 * KEY_BYTES;
}

bool isPasswordHash(std::string_view stored, std::string_view password) {
    if (!looksLikePasswordHash(stored)) return false;
    const auto make = [stored = std::string(stored), password = std::string(password)]() -> std::string {
        // These views point into the lambda's own copy of the stored text.
        const auto fields = fieldsOf(stored);
        const int rounds = std::stoi(std::string(fields[1]));
        // The answer is a text because it passes through the same kind of result as a hash.
        return rounds > 0 && isSameSecret(derive(password, fields[2], rounds), fields[3]) ? "yes" : "no";
    };
    SlowWork* work = SlowWork::running();
    return (work ? work->result(std::string("check\n").append(stored).append("\n").append(password), make) : make()) ==
           "yes";
}

std::string md5Hex(std::string_view bytes) {
    return digest(EVP_md5(), bytes);
}

std::string sha256Hex(std::string_view bytes) {
    return digest(EVP_sha256(), bytes);
}

bool isSameSecret(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads the same count from both, so the sizes must be compared first. Only the
    // contents are compared in constant time.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string newSecret() {
    const auto draw = [] { return toHex(randomBytes(16)); };
    SlowWork* work = SlowWork::running();
    return work ? work->secret(draw) : draw();
}

std::string pack(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    if (compress2(bufferOf(stream), &size, bytesOf(bytes), bytes.size(), Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error("cannot compress");
    // Base64 makes 4 characters of every 3 bytes begun, and EVP_EncodeBlock adds a closing zero:
    // 10 bytes need 16 + 1. The resize then drops that zero.
    std::string text((size + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(bufferOf(text), bytesOf(stream), size));
    return text;
}

std::string unpack(std::string_view text) {
    std::string stream(text.size(), '\0');
    // The length counts the padding as zero bytes. They come after the end of the zlib stream,
    // where uncompress does not read on.
    const int length = EVP_DecodeBlock(bufferOf(stream), bytesOf(text), text.size());
    if (length <= 0) return {};
    // The unpacked size isn't stored, so a buffer that proves too small is replaced by one four
    // times as large: 16384 bytes, then 65536, and so on.
    for (std::size_t room = 1 << 14;; room *= 4) {
        std::string bytes(room, '\0');
        uLongf size = room;
        const int status = uncompress(bufferOf(bytes), &size, bytesOf(stream), length);
        if (status == Z_BUF_ERROR) continue;
        bytes.resize(status == Z_OK ? size : 0);
        return bytes;
    }
}

}  // namespace server
