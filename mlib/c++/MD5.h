#pragma once

#include <cstddef>
#include <memory>

struct evp_md_ctx_st;

namespace mlib {

inline constexpr std::size_t MD5_DIGEST_SIZE = 16;

/// A digest in progress, computed by OpenSSL.
struct MD5_CTX {
    std::shared_ptr<evp_md_ctx_st> state;
};

void MD5Init(MD5_CTX* context);
void MD5Update(MD5_CTX* context, const void* data, std::size_t length);
/// Writes the digest and empties the context.
void MD5Final(unsigned char digest[MD5_DIGEST_SIZE], MD5_CTX* context);

}  // namespace mlib
