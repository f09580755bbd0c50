/*
 * Computes MD5 through OpenSSL in three steps: init, updates in the order of the data, then final,
 * after which the context needs a new init.
 */
#include "mlib/c++/MD5.h"

#include <openssl/evp.h>

namespace mlib {

void MD5Init(MD5_CTX* context) {
    context->state.reset(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestInit_ex(context->state.get(), EVP_md5(), nullptr);
}

void MD5Update(MD5_CTX* context, const void* data, std::size_t length) {
    EVP_DigestUpdate(context->state.get(), data, length);
}

void MD5Final(unsigned char digest[MD5_DIGEST_SIZE], MD5_CTX* context) {
    EVP_DigestFinal_ex(context->state.get(), digest, nullptr);
    context->state.reset();
}

}  // namespace mlib
