#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {

/// A picture that can be drawn. It holds nothing of OpenGL: the renderer uploads it when it first shows.
///
/// Once uploaded, a file's pixels are only needed again for a region that has not been drawn yet or that the renderer
/// has let go, so the decoded files share a budget: beyond it, those used longest ago give their pixels back and are
/// decoded again when next asked for.
class Texture : public Object {
public:
    /// Holds about a dozen full-screen pictures.
    static constexpr std::size_t DEFAULT_FILE_PIXEL_BUDGET = 32 << 20;

    /// Shares the image, which must not change afterwards. Null for a null image.
    static Texture* create(Image* image);
    /// Bypasses the cache. A PNG or JPEG is only measured now and decoded on first use. Null, with an error, on
    /// failure.
    static Texture* load(const std::string& file);
    /// Makes the pixels of a picture of that size on any thread, as a decoder does; nothing when it cannot.
    using Maker = std::function<std::optional<Image::Pixels>()>;
    /// A picture made in memory from files, such as one cut out by a mask, that is only made when it is first
    /// needed: on a decoding thread when it is expected by `prefetch`, as a file is. Kept once made.
    static Texture* made(Size size, Maker maker);
    /// Bytes of decoded files that may be kept at once. Images made in memory are kept whatever their size.
    static void setFilePixelBudget(std::size_t bytes);
    static std::size_t filePixelBytes();

    explicit Texture(Image* image);
    Texture(std::string path, Size size, Image* decoded = nullptr);
    /// A white picture kept as its alpha alone, one byte a pixel, rows from the top: a quarter of its size as an
    /// image. Glyphs are kept so, since their copy in the atlas may be let go. Alpha of another size gives no pixels.
    Texture(Size size, std::vector<std::uint8_t> whiteAlpha);
    Texture(Size size, Maker maker);
    ~Texture() override;

    Size size() const { return size_; }
    Rect bounds() const { return {0, 0, size_.width, size_.height}; }
    /// The pixels, for reading at once: decoding another file may let them go. Null when the file turns out to be
    /// broken, and for a white picture.
    const Image* image();
    /// A white picture's alpha, row after row; empty for any other.
    const std::vector<std::uint8_t>& whiteAlpha() const { return whiteAlpha_; }
    /// Never repeats within the process.
    std::uint64_t id() const { return id_; }
    /// Whether the pixels have to be read from the file, or made, before they are used.
    bool needsDecoding() const { return (!path_.empty() || maker_) && !isBroken_ && !image_; }
    /// Where the pixels are read from; empty for an image made in memory.
    const std::string& path() const { return path_; }
    /// Decodes the file or makes the pixels, on any thread.
    Maker pixelSource() const;
    /// Gives a file's texture its pixels, decoded elsewhere. Ignored when it has them already, or when they are not of
    /// the file's size.
    void adopt(Image* decoded);
    /// A file's texture gives back its decoded pixels, which are read again when next asked for. Nothing for an image
    /// made in memory.
    void releasePixels();

private:
    class DecodedFiles;

    std::uint64_t id_;
    Size size_;
    /// Where the pixels can be read again; empty for an image made in memory.
    std::string path_;
    /// What makes the pixels of one made when it is first needed.
    Maker maker_;
    bool isBroken_ = false;
    Ref<Image> image_;
    std::vector<std::uint8_t> whiteAlpha_;
    /// Its place among the decoded files, while it is one.
    std::optional<std::list<Texture*>::iterator> decodedFile_;
};

/// Textures by file name, or by any key for those made in memory.
class TextureCache {
public:
    static TextureCache& shared();

    /// The texture of a file, loaded on first use. Null when it is missing or broken, which is logged once.
    Texture* load(const std::string& file);
    /// Null when nothing is cached under the key.
    Texture* find(const std::string& key) const;
    /// Caches a texture of the image, replacing what the key held.
    Texture* add(const std::string& key, Image* image);
    void remove(const std::string& key);
    /// Drops the textures that nothing else holds.
    void removeUnused();
    void clear();

private:
    std::unordered_map<std::string, Ref<Texture>> textures_;
    /// The length of each file that could not be loaded; 0 for a missing one.
    std::unordered_map<std::string, std::size_t> failures_;
};

}  // namespace engine
