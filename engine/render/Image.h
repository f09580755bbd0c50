#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

/// Pixels in memory: always four bytes each (red, green, blue, alpha), rows from the top, no padding. The colours are
/// straight, unless a file's transparent pixels were weighed by their alpha as it was decoded (`isPremultiplied`), so
/// that the renderer can take them as they are; reading and writing single pixels is always straight.
class Image : public Object {
public:
    static constexpr int BYTES_PER_PIXEL = 4;
    static constexpr int MAX_SIDE = 8192;

    /// Reads a PNG, JPEG, TIFF or WebP file, told apart by content. Null, with an error naming the file, on failure.
    static Image* load(const std::string& file);
    /// Null when the bytes are not an image.
    static Image* decode(std::string_view bytes);
    static Image* create(int width, int height, Color4 fill = {0, 0, 0, 0});

    /// The size that a PNG or JPEG file's header states, read without decoding it. Nothing for other files, and for a
    /// header that states no size or one beyond `MAX_SIDE`.
    static std::optional<Size> measure(const std::string& path);

    /// Decoded pixels before they become an image, in the same layout.
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> bytes;
        /// Known to have no transparent pixel, as a file without an alpha channel.
        bool isOpaque = false;
        /// The colours are weighed by their alpha.
        bool isPremultiplied = false;
    };
    /// What `decode` does, safe on any thread: it makes no object. Nothing when the bytes are not an image. The
    /// pixels of a file that has transparent ones come weighed by their alpha, and a file whose pixels turn out to be
    /// all opaque is known to be so.
    static std::optional<Pixels> decodePixels(std::string_view bytes);
    static Image* create(Pixels pixels);
    /// Before pictures are decoded on other threads: the decoders of all four formats are made ready.
    static void prepareDecoders();

    Image(int width, int height, Color4 fill);
    explicit Image(Pixels pixels);
    /// Hands large pixels to a thread of their own to give back: returning many pages to the system takes longer than
    /// a frame.
    ~Image() override;

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    /// Writing may make pixels transparent, so an image whose bytes are handed out is no longer known to be opaque.
    /// They are straight: weighed ones are turned back first.
    std::span<std::uint8_t> bytes();
    /// Weighed by their alpha when `isPremultiplied`.
    std::span<const std::uint8_t> bytes() const { return bytes_; }
    /// Whether every pixel is known to be opaque, which spares the renderer weighing them by their alpha.
    bool isOpaque() const { return isOpaque_; }
    /// Whether the bytes are weighed by their alpha already, which spares the renderer doing so.
    bool isPremultiplied() const { return isPremultiplied_; }
    /// Straight; transparent outside the image. A weighed pixel gives the nearest straight colour, which weighs back
    /// to the same pixel.
    Color4 pixel(int x, int y) const;
    void setPixel(int x, int y, Color4 color);

    bool savePng(const std::string& path) const;

private:
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_;
    int height_;
    std::vector<std::uint8_t> bytes_;
    bool isOpaque_ = false;
    bool isPremultiplied_ = false;
};

}  // namespace engine
