/*
 * Unpacks a whole zlib or gzip stream in memory, appending chunks of up to 32 KiB until zlib
 * reports the end or an error, or the size limit is passed.
 */
#include "engine/files/Inflate.h"

#define ZLIB_CONST
#include <zlib.h>

namespace engine {

std::string inflate(std::string_view packed) {
    constexpr int DETECT_HEADER = MAX_WBITS + 32;
    constexpr size_t SIZE_LIMIT = 256u << 20;

    z_stream stream{};
    if (packed.size() > SIZE_LIMIT || inflateInit2(&stream, DETECT_HEADER) != Z_OK) {
        return "";
    }
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());

    std::string unpacked;
    int status = Z_OK;
    while (status == Z_OK && unpacked.size() <= SIZE_LIMIT) {
        char chunk[32 * 1024];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = ::inflate(&stream, Z_NO_FLUSH);
        unpacked.append(chunk, sizeof chunk - stream.avail_out);
    }
    inflateEnd(&stream);
    // Input cut short ends the loop with Z_BUF_ERROR, and passing the limit leaves Z_OK; in both
    // cases the partial output is dropped.
    if (status != Z_STREAM_END) {
        unpacked.clear();
    }
    return unpacked;
}

}  // namespace engine
