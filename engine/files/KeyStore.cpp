/*
 * Seals secrets into Base64 text with AES-256-GCM and opens them again. Encrypting draws a nonce,
 * fetches or creates the key file and joins nonce, cipher text and tag; decrypting splits them
 * again and only reads the key. A helper that fails to get a key or nonce yields an empty string,
 * which the size checks in runCipher() turn into a refusal.
 */
#include "engine/files/KeyStore.h"

#include "engine/files/Files.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <memory>

namespace engine::keyStore {
namespace {

// A sealed secret is the nonce, the cipher text and the tag, in that order.
constexpr size_t KEY_SIZE = 32;
constexpr size_t NONCE_SIZE = 12;
constexpr size_t TAG_SIZE = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

unsigned char* bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* bytes(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string randomBytes(size_t size) {
    std::string result(size, '\0');
    return RAND_bytes(bytes(result), static_cast<int>(size)) == 1 ? result : "";
}

std::string keyPath(const std::string& keyFile) {
    return files::writablePath() + keyFile;
}

std::string storedKey(const std::string& keyFile) {
    const std::string key = files::read(keyPath(keyFile)).value_or("");
    return key.size() == KEY_SIZE ? key : "";
}

// A new key is handed out only once it is on disk, since a secret sealed under an unsaved key
// could never be opened again.
std::string storedOrNewKey(const std::string& keyFile) {
    if (std::string key = storedKey(keyFile); !key.empty()) {
        return key;
    }
    const std::string key = randomBytes(KEY_SIZE);
    return files::writeAtomically(keyPath(keyFile), key) ? key : "";
}

/// Transforms `data` in place. Encrypting fills `tag`; decrypting checks it.
bool runCipher(Direction direction, const std::string& key, const std::string& nonce, std::string& data,
               std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    const auto exchangeTag = [&](int operation) {
        return EVP_CIPHER_CTX_ctrl(cipher.get(), operation, TAG_SIZE, tag.data()) == 1;
    };
    const bool encrypting = direction == Direction::Encrypt;
    int size = 0;
    // The order matters: GCM needs the expected tag before the final step when decrypting, and has
    // a tag to give only after it when encrypting. The cipher text is as long as the plain text,
    // so working in place needs no extra room.
    return cipher && key.size() == KEY_SIZE && nonce.size() == NONCE_SIZE &&
           EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce), encrypting) == 1 &&
           EVP_CipherUpdate(cipher.get(), bytes(data), &size, bytes(data), static_cast<int>(data.size())) == 1 &&
           (encrypting || exchangeTag(EVP_CTRL_GCM_SET_TAG)) &&
           EVP_CipherFinal_ex(cipher.get(), bytes(data) + size, &size) == 1 &&
           (!encrypting || exchangeTag(EVP_CTRL_GCM_GET_TAG));
}

std::string toBase64(const std::string& data) {
    // Four characters for every three bytes begun, plus the NUL that EVP_EncodeBlock() writes: 28
    // bytes need 40 + 1, and the resize drops the NUL.
    std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<size_t>(EVP_EncodeBlock(bytes(text), bytes(data), static_cast<int>(data.size()))));
    return text;
}

std::string fromBase64(const std::string& text) {
    std::string data(text.size(), '\0');
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // EVP_DecodeBlock() counts padding as zero bytes: 40 characters ending in "==" give 30, less 2
    // is 28. Malformed text gives -1, which stays negative and ends as an empty string.
    const int size = EVP_DecodeBlock(bytes(data), bytes(text), static_cast<int>(text.size())) - padding;
    data.resize(size < 0 ? 0 : static_cast<size_t>(size));
    return data;
}

}  // namespace

std::string encrypt(const std::string& secret, const std::string& keyFile) {
    // GCM must not meet the same nonce twice under one key, so each call draws its own.
    const std::string nonce = randomBytes(NONCE_SIZE);
    std::string data = secret;
    std::string tag(TAG_SIZE, '\0');
    return runCipher(Direction::Encrypt, storedOrNewKey(keyFile), nonce, data, tag) ? toBase64(nonce + data + tag) : "";
}

bool looksSealed(const std::string& text) {
    return fromBase64(text).size() >= NONCE_SIZE + TAG_SIZE;
}

std::optional<std::string> decrypt(const std::string& sealed, const std::string& keyFile) {
    const std::string all = fromBase64(sealed);
    if (all.size() < NONCE_SIZE + TAG_SIZE) {
        return std::nullopt;
    }
    // A secret of 5 bytes makes 33 in all: 12 of nonce, 5 of cipher text, 16 of tag. The size
    // check above keeps this subtraction from wrapping around.
    std::string data = all.substr(NONCE_SIZE, all.size() - NONCE_SIZE - TAG_SIZE);
    std::string tag = all.substr(all.size() - TAG_SIZE);
    // On a tag mismatch `data` already holds unverified output, so it must not be returned.
    if (!runCipher(Direction::Decrypt, storedKey(keyFile), all.substr(0, NONCE_SIZE), data, tag)) {
        return std::nullopt;
    }
    return data;
}

}  // namespace engine::keyStore
