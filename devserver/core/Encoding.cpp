#include "devserver/core/Encoding.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <stdexcept>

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
    for (const unsigned char byte : bytes) text += {DIGITS[byte >> 4], DIGITS[byte & 15]};
    return text;
}

std::string digest(const EVP_MD* method, std::string_view bytes) {
    std::string sum(EVP_MD_get_size(method), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), bufferOf(sum), nullptr, method, nullptr))
        throw std::runtime_error("cannot compute a digest");
    return toHex(sum);
}

}  // namespace

std::string md5Hex(std::string_view bytes) {
    return digest(EVP_md5(), bytes);
}

std::string sha256Hex(std::string_view bytes) {
    return digest(EVP_sha256(), bytes);
}

bool isSameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string newSecret() {
    std::string bytes(16, '\0');
    if (RAND_bytes(bufferOf(bytes), bytes.size()) != 1) throw std::runtime_error("no random bytes");
    return toHex(bytes);
}

std::string pack(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    if (compress2(bufferOf(stream), &size, bytesOf(bytes), bytes.size(), Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error("cannot compress");
    std::string text((size + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(bufferOf(text), bytesOf(stream), size));
    return text;
}

std::string unpack(std::string_view text) {
    std::string stream(text.size(), '\0');
    const int length = EVP_DecodeBlock(bufferOf(stream), bytesOf(text), text.size());
    if (length <= 0) return {};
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
