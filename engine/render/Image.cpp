#include "engine/render/Image.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "engine/base/Disposal.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Alpha.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

/// Downloaded bytes only ever reach the decoders that the game needs.
Surface decodeKnownFormat(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return own(nullptr);
    const bool isKnown = IMG_isPNG(stream) || IMG_isJPG(stream) || IMG_isTIF(stream) || IMG_isWEBP(stream);
    Surface surface = own(isKnown ? IMG_Load_RW(stream, /*freesrc*/ 0) : nullptr);
    SDL_RWclose(stream);
    return surface;
}

/// The bytes of a PNG file, handed to libpng as it asks for them.
struct PngSource {
    std::string_view bytes;
    std::size_t at = 0;
};

void readPngBytes(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > source->bytes.size() - source->at) png_error(png, "the file ends too soon");
    std::memcpy(out, source->bytes.data() + source->at, length);
    source->at += length;
}

enum class PngReading { NotRgba, Broken, Read };

/// An 8-bit RGBA PNG without interlacing, as all of the game's art is, is read row by row straight into `pixels`,
/// each row weighed by its alpha as it comes: the general decoder would hold a second copy of the whole picture
/// while it is copied out. The rows are those that the general decoder gives for such a file. libpng reports
/// errors by a long jump, so nothing here but `pixels`, the caller's, owns memory.
PngReading readRgbaPng(std::string_view bytes, Image::Pixels& pixels) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return PngReading::Broken;
    }
    PngSource source{bytes};
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return PngReading::Broken;
    }
    png_set_read_fn(png, &source, readPngBytes);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    const bool isRgba = png_get_bit_depth(png, info) == 8 && png_get_color_type(png, info) == PNG_COLOR_TYPE_RGBA &&
                        png_get_interlace_type(png, info) == PNG_INTERLACE_NONE;
    if (!isRgba || width == 0 || height == 0 || width > Image::MAX_SIDE || height > Image::MAX_SIDE) {
        png_destroy_read_struct(&png, &info, nullptr);
        return isRgba ? PngReading::Broken : PngReading::NotRgba;
    }
    const std::size_t rowLength = std::size_t(width) * Image::BYTES_PER_PIXEL;
    pixels.width = static_cast<int>(width);
    pixels.height = static_cast<int>(height);
    pixels.bytes.resize(rowLength * height);
    std::uint8_t alphas = 255;
    for (png_uint_32 y = 0; y < height; ++y) {
        std::uint8_t* row = &pixels.bytes[y * rowLength];
        png_read_row(png, row, nullptr);
        alphas &= alpha::premultiplyRow(row, row, width);
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    pixels.isOpaque = alphas == 255;
    pixels.isPremultiplied = !pixels.isOpaque;
    return PngReading::Read;
}

/// Below this, freeing is quick: the allocator keeps the pages.
constexpr std::size_t LARGE_BYTES = 256 << 10;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + length; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return value;
}

std::optional<Size> pngSize(std::string_view header) {
    constexpr std::string_view START("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    if (header.size() < START.size() + 8 || !header.starts_with(START)) return std::nullopt;
    return Size(bigEndian(header, START.size(), 4), bigEndian(header, START.size() + 4, 4));
}

/// From the frame's header, which follows the tables and whatever the encoder put first.
std::optional<Size> jpegSize(std::string_view header) {
    if (!header.starts_with("\xff\xd8")) return std::nullopt;
    for (std::size_t at = 2; at + 4 <= header.size();) {
        if (header[at] != '\xff') return std::nullopt;
        const auto marker = static_cast<std::uint8_t>(header[at + 1]);
        // Fill bytes, and markers that stand alone.
        if (marker == 0xff) {
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2;
            continue;
        }
        const std::size_t length = bigEndian(header, at + 2, 2);
        // Start of frame, of any kind but the huffman tables (c4), arithmetic conditioning (cc) and the lossless
        // JPEG-LS extension: precision, height, width.
        const bool isFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (isFrame) {
            if (length < 7 || at + 9 > header.size()) return std::nullopt;
            return Size(bigEndian(header, at + 7, 2), bigEndian(header, at + 5, 2));
        }
        // The scan begins before any frame was declared.
        if (marker == 0xda || length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

/// Weighed pixels back to straight ones; `out` may be `from` itself.
void straighten(std::span<const std::uint8_t> from, std::uint8_t* out) {
    for (std::size_t at = 0; at < from.size(); at += Image::BYTES_PER_PIXEL) {
        std::uint32_t pixel;
        std::memcpy(&pixel, &from[at], sizeof pixel);
        pixel = alpha::straight(pixel);
        std::memcpy(&out[at], &pixel, sizeof pixel);
    }
}

}  // namespace

std::optional<Size> Image::measure(const std::string& path) {
    // Encoders write a JPEG's frame header within its first kilobyte, unless a thumbnail or a profile comes first.
    constexpr std::size_t FIRST_READ = 1 << 10, LONGEST_HEADER = 64 << 10;
    // Read plainly: a screen measures a few hundred pictures as it is built.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    const auto readUpTo = [file](std::string& header, std::size_t length) {
        std::size_t filled = header.size();
        header.resize(length);
        while (filled < length) {
            const ssize_t count = ::read(file, header.data() + filled, length - filled);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) break;
            filled += static_cast<std::size_t>(count);
        }
        header.resize(filled);
        return filled == length;
    };
    std::string header;
    const bool isLonger = readUpTo(header, FIRST_READ);
    std::optional<Size> size = pngSize(header);
    if (!size) size = jpegSize(header);
    if (!size && isLonger && header.starts_with("\xff\xd8")) {
        readUpTo(header, LONGEST_HEADER);
        size = jpegSize(header);
    }
    ::close(file);
    if (!size || size->width <= 0 || size->height <= 0 || size->width > MAX_SIDE || size->height > MAX_SIDE) {
        return std::nullopt;
    }
    return size;
}

Image* Image::load(const std::string& file) {
    const auto bytes = files::read(file);
    Image* image = bytes ? decode(*bytes) : nullptr;
    if (!image) log::error("%s image %s", bytes ? "Broken" : "Missing", file.c_str());
    return image;
}

Image* Image::decode(std::string_view bytes) {
    std::optional<Pixels> pixels = decodePixels(bytes);
    return pixels ? create(std::move(*pixels)) : nullptr;
}

std::optional<Image::Pixels> Image::decodePixels(std::string_view bytes) {
    Pixels pixels;
    if (pngSize(bytes)) {
        const PngReading reading = readRgbaPng(bytes, pixels);
        if (reading == PngReading::Read) return pixels;
        if (reading == PngReading::Broken) return std::nullopt;
    }
    Surface decoded = decodeKnownFormat(bytes);
    if (!decoded || decoded->w > MAX_SIDE || decoded->h > MAX_SIDE) return std::nullopt;
    const Uint32 format = decoded->format->format;
    const bool isOpaque =
        !SDL_ISPIXELFORMAT_INDEXED(format) && !SDL_ISPIXELFORMAT_ALPHA(format) && !SDL_HasColorKey(decoded.get());
    // A picture without a palette or a colour key, such as a JPEG, is converted straight into its pixels, without a
    // converted copy in between.
    const bool isRgba = format == SDL_PIXELFORMAT_RGBA32;
    const bool isConvertedInPlace = isOpaque && !isRgba;
    const Surface rgba = isRgba || isConvertedInPlace
                             ? std::move(decoded)
                             : own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;

    pixels = {rgba->w, rgba->h, {}, isOpaque};
    const std::size_t rowLength = std::size_t(rgba->w) * BYTES_PER_PIXEL;
    pixels.bytes.resize(rowLength * rgba->h);
    if (isConvertedInPlace) {
        const bool isConverted = SDL_ConvertPixels(rgba->w, rgba->h, format, rgba->pixels, rgba->pitch,
                                                   SDL_PIXELFORMAT_RGBA32, pixels.bytes.data(), rowLength) == 0;
        if (!isConverted) return std::nullopt;
        return pixels;
    }
    std::uint8_t alphas = 255;
    for (int y = 0; y < rgba->h; ++y) {
        std::uint8_t* row = &pixels.bytes[y * rowLength];
        const auto* from = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        // Weighing here, on whichever thread decodes, spares the rendering thread a pass over every pixel.
        if (isOpaque) {
            std::memcpy(row, from, rowLength);
        } else {
            alphas &= alpha::premultiplyRow(from, row, rgba->w);
        }
    }
    pixels.isOpaque = isOpaque || alphas == 255;
    pixels.isPremultiplied = !pixels.isOpaque;
    return pixels;
}

Image* Image::create(Pixels pixels) {
    return make<Image>(std::move(pixels));
}

void Image::prepareDecoders() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_TIF | IMG_INIT_WEBP);
}

Image* Image::create(int width, int height, Color4 fill) {
    return make<Image>(width, height, fill);
}

Image::Image(int width, int height, Color4 fill)
    : width_(std::clamp(width, 0, MAX_SIDE)),
      height_(std::clamp(height, 0, MAX_SIDE)),
      bytes_(std::size_t(width_) * height_ * BYTES_PER_PIXEL) {
    if (fill == Color4{0, 0, 0, 0}) return;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) setPixel(x, y, fill);
    }
}

Image::~Image() {
    if (bytes_.size() >= LARGE_BYTES) Disposal<std::vector<std::uint8_t>>::shared().discard(std::move(bytes_));
}

Image::Image(Pixels pixels)
    : width_(pixels.width),
      height_(pixels.height),
      bytes_(std::move(pixels.bytes)),
      isOpaque_(pixels.isOpaque),
      isPremultiplied_(pixels.isPremultiplied && !pixels.isOpaque) {}

std::span<std::uint8_t> Image::bytes() {
    isOpaque_ = false;
    if (isPremultiplied_) straighten(bytes_, bytes_.data());
    isPremultiplied_ = false;
    return bytes_;
}

Color4 Image::pixel(int x, int y) const {
    if (!contains(x, y)) return {0, 0, 0, 0};
    std::uint32_t word;
    std::memcpy(&word, &bytes_[(std::size_t(y) * width_ + x) * BYTES_PER_PIXEL], sizeof word);
    if (isPremultiplied_) word = alpha::straight(word);
    const auto channel = [word](int at) { return static_cast<std::uint8_t>(word >> (8 * at)); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Image::setPixel(int x, int y, Color4 color) {
    if (!contains(x, y)) return;
    if (color.a != 255) isOpaque_ = false;
    std::uint32_t word = std::uint32_t(color.r) | std::uint32_t(color.g) << 8 | std::uint32_t(color.b) << 16 |
                         std::uint32_t(color.a) << 24;
    if (isPremultiplied_) word = alpha::premultiplied(word);
    std::memcpy(&bytes_[(std::size_t(y) * width_ + x) * BYTES_PER_PIXEL], &word, sizeof word);
}

bool Image::savePng(const std::string& path) const {
    std::vector<std::uint8_t> straight;
    if (isPremultiplied_) {
        straight.resize(bytes_.size());
        straighten(bytes_, straight.data());
    }
    const std::uint8_t* pixels = isPremultiplied_ ? straight.data() : bytes_.data();
    const Surface surface =
        own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels), width_, height_, BYTES_PER_PIXEL * 8,
                                               width_ * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32));
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    log::error("Cannot write the image %s: %s", path.c_str(), SDL_GetError());
    return false;
}

}  // namespace engine
