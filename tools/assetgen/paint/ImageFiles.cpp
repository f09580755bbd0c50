/*
 * Encodes a picture in memory as PNG or JPEG. PNG stores straight colour, so the premultiplied
 * pixels are divided by their alpha first, while JPEG takes the premultiplied rows as they are and
 * skips the alpha byte, which looks like the picture on black.
 */
#include <cstdio>  // jpeglib.h needs FILE

#include <jpeglib.h>
#include <png.h>

#include <cstdlib>
#include <vector>

#include "tools/assetgen/paint/Image.h"

namespace assetgen {

std::string Image::toPng() const {
    const size_t count = static_cast<size_t>(width()) * height();
    const uint32_t* source = pixels();
    std::vector<uint8_t> straight(count * 4);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t alpha = source[i] >> 24;
        if (alpha == 0) continue;
        for (int part = 0; part < 3; ++part) {
            // Adding half of alpha rounds to the nearest value: 64 at alpha 128 gives (16320 + 64)
            // / 128 = 128. The shift picks red, green and blue in turn.
            straight[i * 4 + part] = ((source[i] >> (16 - 8 * part) & 255) * 255 + alpha / 2) / alpha;
        }
        straight[i * 4 + 3] = alpha;
    }

    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = width();
    header.height = height();
    header.format = PNG_FORMAT_RGBA;
    header.flags = PNG_IMAGE_FLAG_FAST;
    // This is an upper bound for the buffer. The write replaces it with the real length, to which
    // the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&header, bytes.data(), &size, 0, straight.data(), 0, nullptr)) {
        throw Error(header.message);
    }
    bytes.resize(size);
    return bytes;
}

std::string Image::toJpeg() const {
    constexpr int QUALITY = 93;
    jpeg_error_mgr errors;
    jpeg_compress_struct encoder;
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);

    encoder.image_width = width();
    encoder.image_height = height();
    encoder.input_components = 4;
    // In little-endian memory an ARGB32 pixel lies as blue, green, red, alpha, and X marks the
    // fourth byte as ignored.
    encoder.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, QUALITY, TRUE);
    // Full colour resolution: subsampling smears the edges of small icons.
    encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&encoder, TRUE);
    for (int y = 0; y < height(); ++y) {
        auto* row = reinterpret_cast<JSAMPLE*>(pixels() + y * width());
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // The library allocates the buffer and may replace it while it grows, so pointer and size are
    // final after jpeg_finish_compress, and the caller has to free it.
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

}  // namespace assetgen
